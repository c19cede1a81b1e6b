/*
 * Defines the single state object, and a scope that copies it on construction and writes the copy
 * back on destruction.
 */
#include "engine/programmastaat.h"

namespace lumetra {

constinit Programmastaat programmastaatobject;

// Starts with 100 zeroed terms, matching capaciteit.
tsysteem::tsysteem() : termen(100, 0) {}

namespace {

// Copies each table deeply, so later changes to the live tables cannot reach the copy; null
// entries stay null.
std::vector<std::unique_ptr<tsysteem>> kopie(const std::vector<std::unique_ptr<tsysteem>>& v) {
    std::vector<std::unique_ptr<tsysteem>> uit;
    uit.reserve(v.size());
    for (const auto& t : v)
        uit.push_back(t ? std::make_unique<tsysteem>(*t) : nullptr);
    return uit;
}

} // namespace

Programmastaatscope::Programmastaatscope() {
    const Programmastaat& s = programmastaat();
    veeldecimalen_ = s.veeldecimalen;
    generalPowerMode_ = s.generalPowerMode;
    decimaalteken_ = s.decimaalteken;
    secondValue_ = s.secondValue;
    thirdValue_ = s.thirdValue;
    sequenceTables_ = kopie(s.sequenceTables);
}

Programmastaatscope::~Programmastaatscope() {
    Programmastaat& s = programmastaat();
    s.veeldecimalen = veeldecimalen_;
    s.generalPowerMode = generalPowerMode_;
    s.decimaalteken = decimaalteken_;
    s.secondValue = secondValue_;
    s.thirdValue = thirdValue_;
    // The saved tables are moved back, replacing whatever was put there during the scope.
    s.sequenceTables = std::move(sequenceTables_);
}

} // namespace lumetra
