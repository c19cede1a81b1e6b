// The choices kept for the run start at their defaults and a scope puts
// them back, so no test leaks a choice into the next.
#include "graphwin/sessiekeuzes.h"

#include <gtest/gtest.h>

namespace lumetra {
namespace {

TEST(Sessiekeuzes, BeginnenLeegEnEenScopeZetZeTerug) {
    const Sessiekeuzes& k = sessiekeuzes();
    EXPECT_EQ(k.toenamestap, NIETGEZET);
    EXPECT_TRUE(k.constanteaanpassen);
    EXPECT_TRUE(k.leerlingnaam.isEmpty());
    EXPECT_FALSE(k.afdrukstand.pagina.has_value());
    {
        Sessiekeuzesscope scope;
        sessiekeuzes().toenamestap = 0.5L;
        sessiekeuzes().constanteaanpassen = false;
        sessiekeuzes().leerlingnaam = QStringLiteral("Marieke");
        sessiekeuzes().afdrukstand.plaatsing.breedte = 7;
        sessiekeuzes().afdrukstand.pagina = QPageLayout();
    }
    EXPECT_EQ(k.toenamestap, NIETGEZET);
    EXPECT_TRUE(k.constanteaanpassen);
    EXPECT_TRUE(k.leerlingnaam.isEmpty());
    EXPECT_EQ(k.afdrukstand.plaatsing.breedte, Afdrukplaatsing().breedte);
    EXPECT_FALSE(k.afdrukstand.pagina.has_value());
}

} // namespace
} // namespace lumetra
