// The built-in survival tables, the tables derived from them, the present
// values of life insurance and the survival graphs.
#include "modules/finance/levensverzekering.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "modules/finance/geldrekenen.h"

namespace lumetra {
namespace {

struct Tafelrij {
    int tafel;
    Sexe sexe;
    std::array<std::int32_t, 8> waarden; // at ages 0, 1, 20, 40, 60, 65, 80, 100
    int laatste;                         // the last age with survivors
    std::int32_t overlevenden;           // their number
};

// The known rows the generated tables must pass through.
const Tafelrij BEKEND[] = {
    {0, MAN, {10000000, 9997901, 9925471, 9728299, 8496374, 7673360, 3384880, 13919}, 107, 48},
    {0, VROUW, {10000000, 9998281, 9955505, 9838176, 9260724, 8861301, 5689663, 46383}, 109, 3},
    {1, MAN, {10000000, 9998187, 9946704, 9762527, 8852127, 8190015, 3930374, 7406}, 107, 2},
    {1, VROUW, {10000000, 9998779, 9967997, 9863108, 9303855, 8932990, 6177870, 137612}, 113, 1},
};

TEST(Overlevingstafels, NamenEnBekendeWaarden) {
    EXPECT_STREQ(OVERLEVINGSTAFELS[0].naam, "Nederland 76-80");
    EXPECT_STREQ(OVERLEVINGSTAFELS[1].naam, "Nederland 90-94");
    constexpr std::array<int, 8> LEEFTIJDEN{0, 1, 20, 40, 60, 65, 80, 100};
    for (const Tafelrij& r : BEKEND) {
        const auto& l = OVERLEVINGSTAFELS[std::size_t(r.tafel)].l[r.sexe];
        for (std::size_t i = 0; i < LEEFTIJDEN.size(); ++i)
            EXPECT_EQ(l[std::size_t(LEEFTIJDEN[i])], r.waarden[i])
                << r.tafel << "/" << r.sexe << " age " << LEEFTIJDEN[i];
        EXPECT_EQ(l[std::size_t(r.laatste)], r.overlevenden) << r.tafel << "/" << r.sexe;
    }
}

TEST(Overlevingstafels, DalendTotNulNaDeLaatsteLeeftijd) {
    for (const Tafelrij& r : BEKEND) {
        const auto& l = OVERLEVINGSTAFELS[std::size_t(r.tafel)].l[r.sexe];
        for (int x = 1; x < AANTAL_LEEFTIJDEN; ++x)
            EXPECT_LE(l[std::size_t(x)], l[std::size_t(x - 1)])
                << r.tafel << "/" << r.sexe << " age " << x;
        for (int x = 0; x < AANTAL_LEEFTIJDEN; ++x) {
            if (x <= r.laatste)
                EXPECT_GT(l[std::size_t(x)], 0) << r.tafel << "/" << r.sexe << " age " << x;
            else
                EXPECT_EQ(l[std::size_t(x)], 0) << r.tafel << "/" << r.sexe << " age " << x;
        }
    }
}

TEST(Overlevingstafels, GeenSprongenTussenDeBekendeWaarden) {
    // Smooth: in adult life the yearly risk of dying grows steadily, by at
    // most a fifth a year, also across the known ages where pieces meet.
    for (const Tafelrij& r : BEKEND) {
        const auto& l = OVERLEVINGSTAFELS[std::size_t(r.tafel)].l[r.sexe];
        auto q = [&](int x) { return 1 - double(l[std::size_t(x + 1)]) / l[std::size_t(x)]; };
        for (int x = 20; x < r.laatste - 2; ++x) {
            EXPECT_GE(q(x + 1), q(x)) << r.tafel << "/" << r.sexe << " age " << x;
            EXPECT_LT(q(x + 1), 1.2 * q(x)) << r.tafel << "/" << r.sexe << " age " << x;
        }
    }
}

Afgeleidetafel mannen(extended rente = 4) {
    return afgeleidetafel(OVERLEVINGSTAFELS[0].l[MAN], rente);
}

TEST(Afgeleidetafel, SommenEnSterfte) {
    const Afgeleidetafel t = mannen();
    ASSERT_TRUE(t.geldig);
    EXPECT_EQ(t.N[MAXLEEFTIJD], 0);
    EXPECT_EQ(t.T[MAXLEEFTIJD], 0);
    EXPECT_NEAR(double(t.D[40]), 9728299 / std::pow(1.04, 40), 1e-6);
    // N(x) - N(x+1) = D(x), T(0) is every year lived, d adds up to everyone.
    extended dood = 0, jaren = 0;
    for (int x = 0; x < MAXLEEFTIJD; ++x) {
        EXPECT_NEAR(double(t.N[std::size_t(x)] - t.N[std::size_t(x) + 1]),
                    double(t.D[std::size_t(x)]), 1e-6);
        dood += t.d[std::size_t(x)];
        jaren += t.l[std::size_t(x)];
    }
    EXPECT_EQ(dood, GEBOORTEN);
    EXPECT_EQ(t.T[0], jaren);
    // At -100 % there is no discounting, but the graphs still have their data.
    const Afgeleidetafel nul = mannen(-100);
    EXPECT_FALSE(nul.geldig);
    EXPECT_EQ(nul.T[0], jaren);
    EXPECT_EQ(nul.d[50], t.d[50]);
}

TEST(Contantewaarden, ZonderBedragenAllesNul) {
    for (const auto& tafel : OVERLEVINGSTAFELS)
        for (Sexe s : {MAN, VROUW}) {
            const Contantewaarden w = contantewaarden(afgeleidetafel(tafel.l[s], 4), Contract{});
            EXPECT_EQ(vast(w.koopsom, 2), "0.00");
            EXPECT_EQ(vast(w.premie, 2), "0.00");
            EXPECT_EQ(vast(w.uitkering, 2), "0.00");
            EXPECT_EQ(vast(w.lijfrente, 2), "0.00");
            EXPECT_EQ(vast(w.overlijden, 2), "0.00");
            EXPECT_EQ(vast(w.totaal, 2), "0.00");
        }
}

TEST(Contantewaarden, Koopsom) {
    Contract c;
    c.koopsom = 1000;
    for (Sexe s : {MAN, VROUW}) {
        const Afgeleidetafel t = afgeleidetafel(OVERLEVINGSTAFELS[0].l[s], 4);
        EXPECT_EQ(vast(contantewaarden(t, c).koopsom, 2), "1000.00");
        EXPECT_EQ(vast(contantewaarden(t, c).totaal, 2), "1000.00");
        Contract later = c;
        later.T = c.c + 1;
        EXPECT_EQ(vast(contantewaarden(t, later).koopsom, 2), "1040.00");
    }
}

TEST(Contantewaarden, UitkeringOpContractleeftijdIsZeker) {
    Contract c;
    c.uitkering = 500;
    c.y = c.c = 30;
    c.T = 35;
    const Contantewaarden w = contantewaarden(mannen(), c);
    EXPECT_NEAR(double(w.uitkering), 500 * std::pow(1.04, 5), 1e-9);
    EXPECT_NEAR(double(w.totaal), -double(w.uitkering), 1e-12);
    // After the contract age it is worth less than certain money.
    c.y = 70;
    EXPECT_LT(contantewaarden(mannen(), c).uitkering, 500 * std::pow(1.04, 5 - 40));
}

TEST(Contantewaarden, PremieAlsSomVanBetalingen) {
    Contract c;
    c.premie = 100;
    const Afgeleidetafel t = mannen();
    // Each year a1..b1: 100 times the chance to be alive, discounted to T.
    double verwacht = 0;
    for (int k = c.a1; k <= c.b1; ++k)
        verwacht +=
            100 * double(t.l[std::size_t(k)] / t.l[std::size_t(c.c)]) * std::pow(1.04, c.T - k);
    EXPECT_NEAR(double(contantewaarden(t, c).premie), verwacht, 1e-6);
    // The same payments as a life annuity weigh the other way in the total.
    Contract lijfrente;
    lijfrente.lijfrente = 100;
    lijfrente.a2 = c.a1;
    lijfrente.b2 = c.b1;
    EXPECT_NEAR(double(contantewaarden(t, lijfrente).totaal), -verwacht, 1e-6);
}

TEST(Contantewaarden, BereikenAfgekapt) {
    const Afgeleidetafel t = afgeleidetafel(OVERLEVINGSTAFELS[1].l[VROUW], 3);
    Contract c;
    c.premie = 100;
    c.a1 = 60;
    c.b1 = 116;
    const extended tot116 = contantewaarden(t, c).premie;
    for (int b : {117, 150, 100000}) {
        c.b1 = b;
        EXPECT_EQ(contantewaarden(t, c).premie, tot116) << b;
    }
    // A lower end below 0 counts from 0; an empty range gives nothing.
    c.a1 = -20;
    c.b1 = 10;
    const extended vanaf = contantewaarden(t, c).premie;
    c.a1 = 0;
    EXPECT_EQ(contantewaarden(t, c).premie, vanaf);
    c.a1 = 11;
    EXPECT_EQ(contantewaarden(t, c).premie, 0);
}

TEST(Contantewaarden, ContractleeftijdZonderOverlevenden) {
    // Every amount set; contract ages nobody reaches, or outside the table,
    // give 0.00 instead of dividing by l(c) = 0.
    Contract c;
    c.koopsom = c.premie = c.uitkering = c.lijfrente = c.overlijdensuitkering = 1000;
    c.a1 = c.a2 = c.a3 = 100;
    c.b1 = c.b2 = c.b3 = 116;
    c.y = 112;
    const Afgeleidetafel t = mannen(); // last survivors at 107
    for (int leeftijd : {108, 116, 117, -1, 500}) {
        c.c = leeftijd;
        const Contantewaarden w = contantewaarden(t, c);
        EXPECT_EQ(w.premie, 0) << leeftijd;
        EXPECT_EQ(w.uitkering, 0) << leeftijd;
        EXPECT_EQ(w.lijfrente, 0) << leeftijd;
        EXPECT_EQ(w.overlijden, 0) << leeftijd;
        EXPECT_TRUE(std::isfinite(w.totaal)) << leeftijd;
    }
    c.c = -1;
    EXPECT_EQ(contantewaarden(t, c).koopsom, 0);
    // At -100 % nothing can be discounted: all 0.
    EXPECT_EQ(contantewaarden(mannen(-100), c).totaal, 0);
}

TEST(Contantewaarden, OverlijdensuitkeringOverHeelHetLeven) {
    // Paid at any age of death from the contract age on, without interest:
    // somebody dies for certain, so it is worth the amount.
    Contract c;
    c.overlijdensuitkering = 1000;
    c.a3 = c.c = c.T = 40;
    c.b3 = 116;
    EXPECT_NEAR(double(contantewaarden(mannen(0), c).overlijden), 1000, 1e-9);
    EXPECT_LT(contantewaarden(mannen(4), c).overlijden, 1000);
}

TEST(Overlevingsgrafieken, Waarden) {
    const Afgeleidetafel t = mannen();
    using G = Overlevingsgrafiek;
    EXPECT_EQ(*overlevingswaarde(t, G::Overleving, 0, 65), 100);
    EXPECT_NEAR(double(*overlevingswaarde(t, G::Overleving, 65, 0)), 76.7336, 1e-9);
    EXPECT_NEAR(double(*overlevingswaarde(t, G::Sterfte, 0, 0)), 100.0 * 2099 / 1e7, 1e-12);
    EXPECT_NEAR(double(*overlevingswaarde(t, G::Sterftepercentage, 107, 0)), 100, 1e-12);
    EXPECT_FALSE(overlevingswaarde(t, G::Sterftepercentage, 110, 0));
    // The marginal graph starts at 100 at its age and has nothing before it.
    for (int m : {0, 65, 100}) {
        EXPECT_EQ(*overlevingswaarde(t, G::Marginaal, m, m), 100) << m;
        if (m > 0) {
            EXPECT_FALSE(overlevingswaarde(t, G::Marginaal, m - 1, m)) << m;
        }
    }
    // The marginal age is held to 0..116; past the last survivor nothing.
    EXPECT_EQ(marginaleleeftijd(200), LAATSTE_CONTRACTLEEFTIJD);
    EXPECT_EQ(marginaleleeftijd(-3), 0);
    EXPECT_FALSE(overlevingswaarde(t, G::Marginaal, 112, 110));
    EXPECT_FALSE(overlevingswaarde(t, G::Overleving, 118, 0));
}

TEST(Overlevingsgrafieken, VerwachteLevensduur) {
    const Afgeleidetafel t = mannen();
    // At 107 only that year is left; at birth the sum of every year.
    EXPECT_EQ(*verwachtelevensduur(t, 107), 1);
    EXPECT_NEAR(double(*verwachtelevensduur(t, 0)), double(t.T[0] / GEBOORTEN), 1e-12);
    EXPECT_GT(*verwachtelevensduur(t, 0), 70);
    EXPECT_LT(*verwachtelevensduur(t, 0), 80);
    EXPECT_FALSE(verwachtelevensduur(t, 110));
    // Women of the later table live longer than men of the earlier one.
    EXPECT_GT(*verwachtelevensduur(afgeleidetafel(OVERLEVINGSTAFELS[1].l[VROUW], 4), 65),
              *verwachtelevensduur(t, 65));
}

} // namespace
} // namespace lumetra
