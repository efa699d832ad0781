// The update notice has an empty caption, and the window system gets it empty too: Qt would put
// the application's name in a blank caption bar. Offscreen this checks the widget and its native
// window; on X11 (the suite's second run, under a virtual X server) it also reads the caption
// properties the window manager shows.

#include "shell/UpdateNotice.h"
#include "support/FakePlatform.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

#ifdef QUENLOW_WITH_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

using namespace quenlow;

namespace {

#ifdef QUENLOW_WITH_XCB
// The property's text as the X server holds it, or "<absent>".
QByteArray x11Property(QWindow* window, const char* name)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const auto atomCookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomCookie, nullptr);
    if (!atom)
        return "<no atom>";
    const auto cookie = xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom->atom,
        XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::free(atom);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray text = "<absent>";
    if (reply && reply->type != XCB_ATOM_NONE)
        text = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}
#endif

void verifyBlankOnX11(QWindow* window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
#ifdef QUENLOW_WITH_XCB
    QCOMPARE(x11Property(window, "_NET_WM_NAME"), QByteArray());
    QCOMPARE(x11Property(window, "WM_NAME"), QByteArray());
#else
    QFAIL("built without xcb: a blank caption cannot be kept on X11");
#endif
}

} // namespace

class EmptyCaptionTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quenlow")); }
    void updateNoticeCaptionIsBlank();
};

void EmptyCaptionTest::updateNoticeCaptionIsBlank()
{
    FakePlatformGuard platform;
    UpdateNotice notice;
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    QCOMPARE(notice.windowTitle(), QString());
    QVERIFY(notice.windowHandle());
    QCOMPARE(notice.windowHandle()->title(), QString());
    verifyBlankOnX11(notice.windowHandle());
    if (QTest::currentTestFailed())
        return;

    // Qt writes the caption again whenever the title is set; it must stay blank.
    notice.setWindowTitle(QString());
    QCoreApplication::processEvents();
    verifyBlankOnX11(notice.windowHandle());
}

QTEST_MAIN(EmptyCaptionTest)
#include "tst_emptycaption.moc"
