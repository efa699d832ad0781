#include "Chapters.h"

#include "Chapt01.h"
#include "Chapt02.h"
#include "Chapt03.h"
#include "Chapt04.h"
#include "Chapt05.h"
#include "Chapt06.h"
#include "Chapt07.h"
#include "Chapt08.h"
#include "Chapt09.h"

namespace quenlow {

namespace {
template<typename Window>
std::unique_ptr<QDialog> make(QWidget* parent)
{
    return std::make_unique<Window>(parent);
}

using Factory = std::unique_ptr<QDialog> (*)(QWidget*);
constexpr Factory Factories[] = {
    make<TChapter_001>, make<TChapter_002>, make<TChapter_003>, make<TChapter_004>, make<TChapter_005>,
    make<TChapter_006>, make<TChapter_007>, make<TChapter_008>, make<TChapter_009>,
};
} // namespace

std::unique_ptr<QDialog> createChapterWindow(int number, QWidget* parent)
{
    if (number < 1 || number > 9)
        return nullptr;
    return Factories[number - 1](parent);
}

} // namespace quenlow
