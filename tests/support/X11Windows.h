#pragma once

// A look at the program's windows from the X server's side, for the tests on
// Qt's X11 platform (the test links xcb): the properties a window carries and
// the requests a window manager's buttons make. Header-only.

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace zerin::test::x11 {

// The Motif window-manager hints (_MOTIF_WM_HINTS): which fields count, and
// the bits of the functions and decorations a window asks for.
struct MotifHints
{
    static constexpr uint32_t kFunctionsField = 1;
    static constexpr uint32_t kDecorationsField = 2;
    static constexpr uint32_t kFunctionAll = 1;
    static constexpr uint32_t kFunctionMinimize = 8;
    static constexpr uint32_t kFunctionMaximize = 16;
    static constexpr uint32_t kFunctionClose = 32;
    static constexpr uint32_t kDecorationAll = 1;
    static constexpr uint32_t kDecorationMinimize = 32;
    static constexpr uint32_t kDecorationMaximize = 64;

    uint32_t fields = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
};

// WM_STATE as the window manager keeps it.
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

inline xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

inline xcb_window_t windowOf(const QWidget* w)
{
    return xcb_window_t(w->window()->winId());
}

// The 32-bit items of a property, whatever its type; none when it is unset.
inline std::vector<uint32_t> property(xcb_window_t window, const char* name)
{
    xcb_connection_t* c = connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::vector<uint32_t> items;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

// The server's present state of the window, after what the program asked.
inline void sync()
{
    xcb_connection_t* c = connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

inline MotifHints motifHints(const QWidget* w)
{
    sync();
    const std::vector<uint32_t> items = property(windowOf(w), "_MOTIF_WM_HINTS");
    MotifHints hints;
    if (items.size() >= 3) {
        hints.fields = items[0];
        hints.functions = items[1];
        hints.decorations = items[2];
    }
    return hints;
}

// WM_STATE's state, or 0 while the window manager has given it none.
inline uint32_t wmState(const QWidget* w)
{
    const std::vector<uint32_t> items = property(windowOf(w), "WM_STATE");
    return items.empty() ? 0 : items[0];
}

// The window manager's own answer of what the window may do
// (_NET_WM_ALLOWED_ACTIONS).
inline bool allows(const QWidget* w, const char* action)
{
    const xcb_atom_t wanted = atom(action);
    for (uint32_t a : property(windowOf(w), "_NET_WM_ALLOWED_ACTIONS"))
        if (a == wanted)
            return true;
    return false;
}

// Whether the window manager holds `w` for the active window
// (_NET_ACTIVE_WINDOW): it draws its frame in the active colours.
inline bool isActive(const QWidget* w)
{
    const std::vector<uint32_t> items = property(rootWindow(), "_NET_ACTIVE_WINDOW");
    return !items.empty() && items[0] == windowOf(w);
}

// A window's place in the tree of windows: its parent, and its children from
// bottom to top.
struct TreePlace
{
    xcb_window_t parent = XCB_WINDOW_NONE;
    std::vector<xcb_window_t> children;
};

inline TreePlace treePlace(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    xcb_query_tree_reply_t* reply = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    TreePlace place;
    if (reply) {
        place.parent = reply->parent;
        const xcb_window_t* items = xcb_query_tree_children(reply);
        place.children.assign(items, items + xcb_query_tree_children_length(reply));
    }
    std::free(reply);
    return place;
}

// Where a window stands on the screen.
inline QRect onScreen(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    xcb_get_geometry_reply_t* size =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, rootWindow(), 0, 0), nullptr);
    QRect r;
    if (size && place)
        r = QRect(place->dst_x, place->dst_y, size->width, size->height);
    std::free(size);
    std::free(place);
    return r;
}

// Where the window manager writes the title of `w` on the screen: openbox
// frames a window with a title bar of its own above it, and writes the title
// into the bar's widest window. Empty when the frame has none.
inline QRect titleLabel(const QWidget* w)
{
    sync();
    const xcb_window_t client = windowOf(w);
    xcb_window_t frame = client;
    for (xcb_window_t up = treePlace(frame).parent; up != XCB_WINDOW_NONE && up != rootWindow();
         up = treePlace(frame).parent)
        frame = up;
    const QRect own = onScreen(client);
    QRect label;
    for (xcb_window_t bar : treePlace(frame).children) {
        const QRect b = onScreen(bar);
        if (b.bottom() >= own.top() || b.width() < own.width() / 2)
            continue;
        for (xcb_window_t item : treePlace(bar).children) {
            const QRect i = onScreen(item);
            if (2 * i.height() > b.height() && i.width() > label.width())
                label = i;
        }
    }
    return label;
}

// Waits until a window manager manages the screen.
inline bool waitForWindowManager(int timeoutMs)
{
    xcb_connection_t* c = connection();
    const xcb_atom_t selection = atom("WM_S0");
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
        std::free(reply);
        if (owned)
            return true;
        QThread::msleep(20);
    }
    return false;
}

// A client message to the window manager about `window`, as a pager or a
// window manager's own buttons send it.
inline void tellWindowManager(xcb_window_t window, const char* type, std::vector<uint32_t> data)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(type);
    for (size_t i = 0; i < data.size() && i < 5; ++i)
        event.data.data32[i] = data[i];
    xcb_send_event(connection(), 0, rootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

// The window manager's minimise and maximise, whether the window asked for
// them or not.
inline void minimise(const QWidget* w)
{
    tellWindowManager(windowOf(w), "WM_CHANGE_STATE", {kIconicState});
}

inline void maximise(const QWidget* w)
{
    // Add both maximised states; the request comes from a pager (source 2).
    tellWindowManager(
        windowOf(w), "_NET_WM_STATE",
        {1, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
}

// Waits until the window manager has handled every request sent to it so far:
// it answers a request for the frame extents of a window of the test's own
// after those before it.
inline bool waitForWindowManagerToCatchUp(int timeoutMs)
{
    xcb_connection_t* c = connection();
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, rootWindow(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    tellWindowManager(probe, "_NET_REQUEST_FRAME_EXTENTS", {});
    const QDeadlineTimer deadline(timeoutMs);
    bool answered = false;
    while (!answered && !deadline.hasExpired()) {
        answered = !property(probe, "_NET_FRAME_EXTENTS").empty();
        if (!answered)
            QThread::msleep(10);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    return answered;
}

} // namespace zerin::test::x11
