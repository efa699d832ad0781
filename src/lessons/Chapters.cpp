#include "lessons/Chapters.h"

#include "lessons/Chapt01.h"
#include "lessons/Chapt02.h"
#include "lessons/Chapt03.h"
#include "lessons/Chapt04.h"
#include "lessons/Chapt05.h"
#include "lessons/Chapt06.h"
#include "lessons/Chapt07.h"
#include "lessons/Chapt08.h"
#include "lessons/Chapt09.h"

namespace quenlow {

namespace {
template<typename Window>
std::unique_ptr<ChapterWindow> make(QWidget* parent)
{
    return std::make_unique<Window>(parent);
}

using Factory = std::unique_ptr<ChapterWindow> (*)(QWidget*);
constexpr Factory Factories[] = {
    make<IntroductionChapter>, make<TermsChapter>, make<MinimumVsConstantChapter>, make<YearToDateChapter>, make<NewChargesChapter>,
    make<MultipleCardsChapter>, make<ExtraPaymentChapter>, make<SnowballChapter>, make<DebtProgramChapter>,
};
} // namespace

std::unique_ptr<ChapterWindow> createChapterWindow(int number, QWidget* parent)
{
    if (number < 1 || number > 9)
        return nullptr;
    return Factories[number - 1](parent);
}

} // namespace quenlow
