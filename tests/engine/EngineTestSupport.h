// Small helpers the engine tests share: readable exact comparisons of doubles and strings.
#pragma once

#include <QString>

#include <cmath>
#include <string>

namespace quenlow::test {

/// A double as 17 significant digits: equal texts mean equal doubles, and a failure shows both.
inline QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

/// An amount in whole cents, the way lesson figures are compared.
inline qint64 Cents(double amount)
{
    return std::llround(amount * 100.0);
}

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace quenlow::test
