#pragma once
// What a calculator hands the Details window: the card as it was last calculated to the end.

#include "engine/PayoffRun.h"

#include <QString>
#include <optional>

namespace quenlow {

struct DetailsRequest {
    QString creditor;            ///< the window's title
    PayoffInputs inputs;         ///< the run as calculated, without any extra amount
    std::optional<int> extra;    ///< Chapter 7: the whole dollars its second run adds
};

} // namespace quenlow
