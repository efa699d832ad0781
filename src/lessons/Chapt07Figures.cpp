#include "lessons/Chapt07Figures.h"

#include <cmath>

namespace quenlow {

SampleTable LoadSampleTable(const SampleInterest& interest)
{
    SampleTable table;
    for (int level = 0; level < ExtraLevelCount; ++level) {
        // Summed in whole cents so the total reads back exactly as typed in the lesson.
        long long totalCents = 0;
        for (std::size_t card = 0; card < interest.size(); ++card) {
            table.withExtra[level][card] = interest[card][level];
            totalCents += std::llround(interest[card][level] * 100.0);
        }
        table.withExtra[level][5] = static_cast<double>(totalCents) / 100.0;
    }
    table.base = table.withExtra[0];
    return table;
}

} // namespace quenlow
