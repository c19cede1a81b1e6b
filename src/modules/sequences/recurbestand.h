#pragma once
// The ".disc" file of the sequences module: the axes and definition lines as
// a graph document's list, Nmin, the extra function and the curve, the
// parameters, how each sequence is shown and the switches. A file is read
// whole into a new document, parsed and computed, or refused with one
// message. No Qt.
#include <memory>
#include <string>
#include <string_view>

#include "modules/sequences/recurobject.h"

namespace lumetra {

inline constexpr int DISC_VERSIE = 30;

inline constexpr const char* DISC_BESCHADIGD_MELDING =
    "Dit bestand is geen bestand met rijen of is beschadigd.\rKan bestand niet laden.";

struct DiscGelezen {
    std::unique_ptr<trecurobject> document; // none on failure
    std::string melding;
    bool ok() const { return document != nullptr; }
};

DiscGelezen leesdisc(std::string_view bytes);
// A document handed over as bytes (by a lesson): the demonstration document
// when they can't be read, so the module always opens on something to show.
std::unique_ptr<trecurobject> discofdemonstratie(std::string_view bytes);
std::string schrijfdisc(const trecurobject& doc);

} // namespace lumetra
