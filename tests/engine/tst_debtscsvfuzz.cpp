// The debts reader under a deterministic storm of mangled files (run under the sanitizers too):
// it never crashes, refuses with at least one problem on a real line and no debts, and every
// file it accepts holds debts that keep the rules, write back to a file it reads the same, and
// plan without fault. The import's way in, a table read against columns matched at random (and
// either decimal mark), keeps the same rules for every debt it takes, and semicolon files with
// decimal commas read back the debts they were written from, promotions, minimum rules and fixed
// payments included. The events reader goes through the same storm.
#include "EngineTestSupport.h"
#include "support/PlanDebts.h"

#include "engine/DebtFields.h"
#include "engine/DebtsCsv.h"
#include "engine/EventsCsv.h"
#include "engine/Planner.h"
#include "engine/YearMonthText.h"

#include <QTest>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace quenlow;
using namespace quenlow::test;

namespace {

const std::vector<std::string> Seeds{
    "Name,APR,Balance,Monthly payment\nCard 1,19.8,1543.68,32\nCard 2,17.9,2100,53\n",
    "\xEF\xBB\xBFName,APR,Balance,Monthly payment,Minimum payment\r\n\"Smith, J.\",19.8%,\"$1,543.68\",$32.00,$15\r\n\r\n",
    "monthly PAYMENT,Due,balance,NAME,apr,Note\n32,15,1543.68,\"The \"\"big\"\" one\",21,\"a\nb\"\n",
    "Name,APR,Balance,Monthly payment,Minimum payment\nA,100,\"10,000,000\",10000000,0.01\nB,0,0.01,0.01,\n,,,,\n",
    "Creditor,Balance,Interest Rate (APR),Min. Payment,Payment,Due Date\r\nVisa,\"$3,200.00\",22.9%,$64,$95,15th\r\n",
    "Name;APR;Balance;Monthly payment\r\nVisa;19,8;1.543,68;32\r\nStore;26,99 %;\" $850,00\";35\r\n",
    "\xEF\xBB\xBF;;;\nAccount Name;Current Balance;APR (%);Minimum;Notes;Payment\n\"Smith; J.\";12.000;0;250,5;\"a;b\";300\n",
    "Name,APR,Balance,Monthly payment,Promo APR,Promo until,Fixed payment\r\nVisa,24.99%,\"$3,000\",$150,0%,2027-06,\r\n"
    "Car loan,6.5,\"$12,000\",$350,,,Yes\r\n",
    "Name,APR,Balance,Monthly payment,Minimum payment,Minimum rule,Minimum percent,Minimum floor\nVisa,19.8,1000,60,,"
    "percent+interest,1%,$25\nStore,21,500,30,25,,,\nGas,15,300,40,,PERCENT,3,0\n",
    "Name;APR;Balance;Monthly payment;Promo APR;Promo until;Minimum rule;Minimum percent;Minimum floor;Fixed payment\r\n"
    "Visa;19,8;1.000,00;60;3,99 %;2027-06;percent;2,5;25,50;no\r\n",
};

const std::vector<std::string> EventSeeds{
    "Month,Kind,Amount,Debt\r\n2027-03,extra,500,Card 1\r\n2027-06,pledge,$100.00,\r\n2027-06,Extra,\"1,250\",\r\n",
    "Kind,Amount,Month\npledge,0,2028-01\nextra,0.01,2026-12\n",
    "Date;Type;Amount;Debt\n2027-03;extra;500,50;\"Card; 2\"\n2027-04;pledge;25;\n",
};

// Characters that matter to the reader, offered more often than chance would.
const std::string Telling = ",;\"\r\n$%.-0123456789 \t\xEF\xBB\xBF\xC3\xA9\x80\xFF";

std::string Mutate(std::string text, std::mt19937& random)
{
    const auto pick = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size)(random); };
    const int edits = 1 + int(pick(3));
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = pick(text.size());
        switch (pick(6)) {
        case 0:  // insert a telling character
            text.insert(at, 1, Telling[pick(Telling.size() - 1)]);
            break;
        case 1:  // insert any byte
            text.insert(at, 1, char(pick(255)));
            break;
        case 2:  // delete a run
            text.erase(at, pick(8));
            break;
        case 3:  // repeat a stretch somewhere else
            if (!text.empty()) {
                const std::size_t from = pick(text.size() - 1);
                text.insert(pick(text.size()), text.substr(from, pick(40)));
            }
            break;
        case 4:  // replace a byte with a telling character
            if (at < text.size())
                text[at] = Telling[pick(Telling.size() - 1)];
            break;
        case 5:  // cut the end off
            text.resize(at);
            break;
        default:  // a long run of one character
            text.insert(at, pick(300), Telling[pick(Telling.size() - 1)]);
            break;
        }
    }
    return text;
}

int LineCount(std::string_view text)
{
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

// Every rule a debt read from a file must keep, each field's stated again here, and the whole
// debt's.
bool KeepsTheRules(const Debt& debt)
{
    const bool fixedRule = debt.Minimum == MinimumRule::Fixed;
    const bool minimum = fixedRule ? debt.MinimumPaymentCents > 0 && debt.MinimumPaymentCents <= debt.MonthlyPaymentCents
                                       && debt.MinimumPercentHundredths == 0 && debt.MinimumFloorCents == 0
                                   : debt.MinimumPaymentCents == 0 && debt.MinimumPercentHundredths > 0
                                       && debt.MinimumPercentHundredths <= 10000 && debt.MinimumFloorCents >= 0
                                       && debt.MinimumFloorCents <= MaxMonthlyCents;
    const bool promotion = debt.PromoUntil ? debt.PromoAprHundredths >= 0 && debt.PromoAprHundredths <= MaxPromoAprHundredths
                                           : debt.PromoAprHundredths == 0;
    return CheckDebtField(DebtField::Name, debt.Name).empty() && CheckDebtField(DebtField::Note, debt.Note).empty()
        && debt.AprHundredths >= 0 && debt.AprHundredths <= MaxAprHundredths && debt.BalanceCents > 0
        && debt.BalanceCents <= MaxDebtBalanceCents && debt.MonthlyPaymentCents > 0 && debt.MonthlyPaymentCents <= MaxMonthlyCents
        && minimum && promotion && (!debt.PromoUntil || (debt.PromoUntil->Month >= 1 && debt.PromoUntil->Month <= 12))
        && !CheckDebt(debt);
}

// Every rule a change read from an events file must keep, against the debts it was read with.
bool KeepsTheRules(const PlanChange& change, const std::vector<Debt>& debts)
{
    const bool amount = change.Kind == ChangeKind::Extra ? change.AmountCents > 0 : change.AmountCents >= 0;
    const bool debt = change.DebtName.empty()
        || (change.Kind == ChangeKind::Extra
            && std::any_of(debts.begin(), debts.end(), [&](const Debt& d) { return d.Name == change.DebtName; }));
    return amount && change.AmountCents <= MaxMonthlyCents && debt && change.Month.Month >= 1 && change.Month.Month <= 12;
}

std::string DecimalComma(std::string number)
{
    std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

// `debts` as a spreadsheet with decimal commas saves them: semicolons between fields, every name
// and note quoted, the columns in an order of its own under titles of its own.
std::string SemicolonCsv(const std::vector<Debt>& debts)
{
    const auto quoted = [](const std::string& text) {
        std::string field = "\"";
        for (char c : text)
            field += c == '"' ? std::string("\"\"") : std::string(1, c);
        return field + '"';
    };
    std::string text = "Payment;Creditor;Interest rate;Current balance;Min Payment;Notes;Promo rate;Promo ends;Min rule;Min pct;"
                       "Min floor;Installment\r\n";
    for (const Debt& debt : debts) {
        const bool fixedRule = debt.Minimum == MinimumRule::Fixed;
        text += DecimalComma(CentsText(debt.MonthlyPaymentCents)) + ';' + quoted(debt.Name) + ';'
            + DecimalComma(PercentText(debt.AprHundredths)) + ';' + DecimalComma(CentsText(debt.BalanceCents)) + ';'
            + (fixedRule ? DecimalComma(CentsText(debt.MinimumPaymentCents)) : std::string()) + ';' + quoted(debt.Note) + ';'
            + (debt.PromoUntil ? DecimalComma(PercentText(debt.PromoAprHundredths)) + ';' + YearMonthText(*debt.PromoUntil) : ";")
            + ';' + std::string(MinimumRuleText(debt.Minimum)) + ';'
            + (fixedRule ? ";" : DecimalComma(PercentText(debt.MinimumPercentHundredths)) + ';'
                                     + DecimalComma(CentsText(debt.MinimumFloorCents)))
            + ';' + (debt.FixedPayment ? "Yes" : "No") + "\r\n";
    }
    return text;
}

// A random debt that keeps the rules, its name drawn from awkward characters (and, as every name
// read or typed, without blanks at either end).
Debt RandomDebt(std::mt19937& random, int serial)
{
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    static const std::vector<std::string> parts{"Card", ",", "\"", "\r\n", "\n", "\r", " x ", "\xC3\xA9", "$1,000", "%", "="};
    std::string name = std::to_string(serial);
    for (std::int64_t i = pick(0, 6); i > 0; --i)
        name += parts[std::size_t(pick(0, std::int64_t(parts.size()) - 1))];
    name = std::string(TrimBlanks(name));
    const std::int64_t monthly = pick(1, MaxMonthlyCents);
    Debt debt{name, std::int32_t(pick(0, MaxAprHundredths)), pick(1, MaxDebtBalanceCents), monthly, pick(1, monthly),
              pick(0, 1) ? std::string() : name};
    if (pick(0, 2) == 0) {
        debt.PromoAprHundredths = std::int32_t(pick(0, MaxPromoAprHundredths));
        debt.PromoUntil = YearMonth{int(pick(1000, 9999)), int(pick(1, 12))};
    }
    if (pick(0, 2) == 0) {
        // A percent rule asks at most what is owed after a month's interest: under 100% APR
        // that is less than 110% of the balance, so a payment above it keeps every rule.
        debt.Minimum = pick(0, 1) ? MinimumRule::Percent : MinimumRule::PercentPlusInterest;
        debt.AprHundredths = std::int32_t(pick(0, 10000));
        debt.PromoAprHundredths = std::min(debt.PromoAprHundredths, debt.AprHundredths);
        debt.BalanceCents = pick(1, MaxDebtBalanceCents / 2);
        debt.MonthlyPaymentCents = pick(debt.BalanceCents + debt.BalanceCents / 10 + 1, MaxMonthlyCents);
        debt.MinimumPaymentCents = 0;
        debt.MinimumPercentHundredths = std::int32_t(pick(1, 10000));
        debt.MinimumFloorCents = pick(0, MaxMonthlyCents);
    }
    debt.FixedPayment = pick(0, 3) == 0;
    return debt;
}

// A random change that keeps the rules, aimed now and then at one of `debts`.
PlanChange RandomChange(std::mt19937& random, const std::vector<Debt>& debts)
{
    const auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    PlanChange change;
    change.Month = {int(pick(2000, 2100)), int(pick(1, 12))};
    change.Kind = pick(0, 1) ? ChangeKind::Extra : ChangeKind::Pledge;
    change.AmountCents = pick(change.Kind == ChangeKind::Extra ? 1 : 0, MaxMonthlyCents);
    if (change.Kind == ChangeKind::Extra && !debts.empty() && pick(0, 1))
        change.DebtName = debts[std::size_t(pick(0, std::int64_t(debts.size()) - 1))].Name;
    return change;
}

}  // namespace

class TestDebtsCsvFuzz : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mangledFiles();
    void mangledFilesAgainstChosenColumns();
    void randomDebtsRoundTrip();
    void mangledEventsFiles();
    void randomEventsRoundTrip();
};

void TestDebtsCsvFuzz::mangledFiles()
{
    std::mt19937 random(20270101);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string text = Seeds[std::size_t(round) % Seeds.size()];
        // Mutations pile up now and then, so that some files drift far from any seed.
        for (int pass = 0, passes = 1 + round % 2; pass < passes; ++pass)
            text = Mutate(text, random);
        const DebtsCsvResult result = ReadDebtsCsv(text);
        if (!result.Problems.empty()) {
            ++refused;
            QVERIFY(result.Debts.empty());
            for (const CsvProblem& problem : result.Problems) {
                QVERIFY(problem.Line >= 1 && problem.Line <= LineCount(text));
                QVERIFY(!problem.Message.empty());
            }
            continue;
        }
        ++accepted;
        QVERIFY(result.Debts.size() <= MaxDebtsInPlan);
        std::set<std::string> names;
        for (const Debt& debt : result.Debts) {
            QVERIFY(names.insert(debt.Name).second);
            QVERIFY(KeepsTheRules(debt));
        }
        const DebtsCsvResult again = ReadDebtsCsv(WriteDebtsCsv(result.Debts));
        QVERIFY(again.Problems.empty());
        QVERIFY(again.Debts == result.Debts);
        if (!result.Debts.empty()) {
            const PlanOutcome plan = RunPlan({result.Debts, AllStrategies[std::size_t(round) % AllStrategies.size()],
                                              std::int64_t(round) * 37, round % 2 == 0, {2027, 1}},
                                             KeepSchedule::No);
            QVERIFY(!plan.PaysOff || (plan.Months >= 1 && plan.Months <= MaxPlanMonths));
        }
    }
    // The storm must reach both sides of the reader, or it tests little.
    QVERIFY2(accepted > 500 && refused > 500, qPrintable(QStringLiteral("%1 accepted, %2 refused").arg(accepted).arg(refused)));
}

void TestDebtsCsvFuzz::mangledFilesAgainstChosenColumns()
{
    std::mt19937 random(20270317);
    int taken = 0;
    int refusedLines = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string text = Mutate(Seeds[std::size_t(round) % Seeds.size()], random);
        DebtsCsvTable table = ReadDebtsCsvTable(text);
        // The decimal mark the user may set against the form's own.
        if (round % 3 == 2)
            table.DecimalComma = !table.DecimalComma;
        // The columns as found, or as a user might set them: any field on any column, once.
        DebtColumns columns = MatchDebtColumns(table.Header);
        QCOMPARE(columns.size(), table.Header.Fields.size());
        if (round % 2 == 1) {
            std::vector<std::optional<DebtField>> offered{std::nullopt};
            for (std::size_t f = 0; f < DebtFieldCount; ++f)
                offered.push_back(DebtField(f));
            for (auto& column : columns) {
                const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random);
                column = offered[pick];
                if (pick > 0)
                    offered.erase(offered.begin() + std::ptrdiff_t(pick));
            }
        }
        const DebtsCsvResult result = ReadDebtRows(table, columns);
        QCOMPARE(result.Lines.size(), result.Debts.size());
        QVERIFY(result.Debts.size() <= MaxDebtsInPlan);
        std::set<std::string> names;
        for (std::size_t i = 0; i < result.Debts.size(); ++i) {
            QVERIFY(KeepsTheRules(result.Debts[i]));
            QVERIFY(names.insert(result.Debts[i].Name).second);
            QVERIFY(result.Lines[i] > table.Header.Line && result.Lines[i] <= LineCount(text));
            QVERIFY(i == 0 || result.Lines[i] > result.Lines[i - 1]);
        }
        for (const CsvProblem& problem : result.Problems) {
            QVERIFY(problem.Line >= 1 && problem.Line <= LineCount(text));
            QVERIFY(!problem.Message.empty());
            // A refused line is never also a line whose debt was taken.
            QVERIFY(std::find(result.Lines.begin(), result.Lines.end(), problem.Line) == result.Lines.end());
        }
        // The command line's reading is the same reading, taken whole or not at all.
        if (round % 2 == 0 && round % 3 != 2) {
            const DebtsCsvResult whole = ReadDebtsCsv(text);
            QVERIFY(whole.Problems.empty() ? whole.Debts == result.Debts : whole.Debts.empty());
        }
        taken += int(result.Debts.size());
        refusedLines += int(result.Problems.size());
    }
    QVERIFY2(taken > 1000 && refusedLines > 5000,
             qPrintable(QStringLiteral("%1 debts taken, %2 lines refused").arg(taken).arg(refusedLines)));
}

void TestDebtsCsvFuzz::randomDebtsRoundTrip()
{
    std::mt19937 random(4181);
    for (int round = 0; round < 300; ++round) {
        std::vector<Debt> debts;
        const int count = std::uniform_int_distribution<int>(0, int(MaxDebtsInPlan))(random);
        for (int i = 0; i < count; ++i)
            debts.push_back(RandomDebt(random, i));
        for (const std::string& text : {WriteDebtsCsv(debts), SemicolonCsv(debts)}) {
            const DebtsCsvResult result = ReadDebtsCsv(text);
            QVERIFY2(result.Problems.empty(), result.Problems.empty() ? "" : result.Problems.front().Message.c_str());
            QVERIFY(result.Debts == debts);
        }
    }
}

void TestDebtsCsvFuzz::mangledEventsFiles()
{
    std::mt19937 random(20270601);
    const std::vector<Debt> debts{D("Card 1", 1980, 154368, 3200), D("Card; 2", 1790, 210000, 5300)};
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = EventSeeds[std::size_t(round) % EventSeeds.size()];
        for (int pass = 0, passes = 1 + round % 2; pass < passes; ++pass)
            text = Mutate(text, random);
        const EventsCsvResult result = ReadEventsCsv(text, round % 5 == 4 ? std::nullopt : std::optional(std::span<const Debt>(debts)));
        if (!result.Problems.empty()) {
            ++refused;
            QVERIFY(result.Changes.empty() && result.Lines.empty());
            for (const CsvProblem& problem : result.Problems) {
                QVERIFY(problem.Line >= 1 && problem.Line <= LineCount(text));
                QVERIFY(!problem.Message.empty());
            }
            continue;
        }
        ++accepted;
        QCOMPARE(result.Lines.size(), result.Changes.size());
        QVERIFY(result.Changes.size() <= MaxChangesInPlan);
        for (const PlanChange& change : result.Changes)
            QVERIFY(round % 5 == 4 || KeepsTheRules(change, debts));
        const EventsCsvResult again = ReadEventsCsv(WriteEventsCsv(result.Changes), std::nullopt);
        QVERIFY(again.Problems.empty());
        QVERIFY(again.Changes == result.Changes);
        // Whatever months and amounts a file holds, the plan takes them without fault.
        DebtPlan plan{debts, AllStrategies[std::size_t(round) % AllStrategies.size()], std::int64_t(round) * 37, round % 2 == 0,
                      {2027, 1}, result.Changes};
        const PlanOutcome outcome = RunPlan(plan, KeepSchedule::No);
        QVERIFY(!outcome.PaysOff || (outcome.Months >= 1 && outcome.Months <= MaxPlanMonths));
        QCOMPARE(ChangesApplied(plan, outcome).size(), plan.Changes.size());
    }
    QVERIFY2(accepted > 500 && refused > 500, qPrintable(QStringLiteral("%1 accepted, %2 refused").arg(accepted).arg(refused)));
}

void TestDebtsCsvFuzz::randomEventsRoundTrip()
{
    std::mt19937 random(6765);
    for (int round = 0; round < 300; ++round) {
        std::vector<Debt> debts;
        for (int i = 0, count = std::uniform_int_distribution<int>(0, 5)(random); i < count; ++i)
            debts.push_back(RandomDebt(random, i));
        std::vector<PlanChange> changes;
        for (int i = 0, count = std::uniform_int_distribution<int>(0, int(MaxChangesInPlan))(random); i < count; ++i)
            changes.push_back(RandomChange(random, debts));
        const EventsCsvResult result = ReadEventsCsv(WriteEventsCsv(changes), std::span<const Debt>(debts));
        QVERIFY2(result.Problems.empty(), result.Problems.empty() ? "" : result.Problems.front().Message.c_str());
        QVERIFY(result.Changes == changes);
    }
}

QTEST_APPLESS_MAIN(TestDebtsCsvFuzz)
#include "tst_debtscsvfuzz.moc"
