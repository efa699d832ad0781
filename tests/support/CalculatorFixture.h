#pragma once
// A chapter window shown and paged to its payoff calculator by its own Next Page button, with
// the helpers the calculator suites read and drive the page with. A control that is missing, a
// list item that is not offered or a calculator that paging does not reach stops the test with
// its name, in every build type.
//
//     struct Chapter7Page : test::CalculatorFixture<ExtraPaymentChapter> {
//         Chapter7Page() : CalculatorFixture(5, "BtnCalculate") { }
//     };

#include "support/NamedControls.h"
#include "toolkit/Gauge.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quenlow::test {

// Selects the item whose text is exactly `item`, as a user picks it from the list.
inline void chooseItem(QComboBox* list, const QString& item)
{
    const int index = list->findText(item);
    if (index < 0)
        qFatal("%s offers no item \"%s\"", qPrintable(list->objectName()), qPrintable(item));
    list->setCurrentIndex(index);
}

template<typename Chapter>
class CalculatorFixture {
public:
    // `calculatorPage` is the calculator's page number, `calculateName` its Calculate button.
    CalculatorFixture(int calculatorPage, const char* calculateName) : calculateName_(calculateName)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        for (int page = 2; page <= calculatorPage; ++page)
            QTest::mouseClick(get<QWidget>("BtnNext"), Qt::LeftButton);
        if (!get<QPushButton>(calculateName_)->isVisible())
            qFatal("%s is not shown on page %d", calculateName_, calculatorPage);
    }

    template<typename W = QWidget>
    W* get(const char* name) const
    {
        return namedChild<W>(window, QString::fromLatin1(name));
    }
    QString text(const char* box) const { return get<QLineEdit>(box)->text(); }
    QStringList texts(std::initializer_list<const char*> boxes) const
    {
        QStringList shown;
        for (const char* box : boxes)
            shown << text(box);
        return shown;
    }
    int gauge(const char* name) const { return get<Gauge>(name)->progress(); }
    bool shown(const char* name) const { return get(name)->isVisible(); }

    void type(const char* box, const QString& text) { typeOver(get<QLineEdit>(box), text); }
    void enter(const QString& apr, const QString& balance, const QString& payment)
    {
        fillAmountBoxes(window, apr, balance, payment);
    }
    void choose(const char* list, const QString& item) { chooseItem(get<QComboBox>(list), item); }
    void calculate() { QTest::mouseClick(get<QPushButton>(calculateName_), Qt::LeftButton); }

    Chapter window;

private:
    const char* calculateName_;
};

} // namespace quenlow::test
