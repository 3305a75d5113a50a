/* Measures how quickly a window's event loop answers, from outside the program: sends the window manager's
 * ping (_NET_WM_PING) to the window every 10 ms and times each answer, until the window is gone.
 * Prints: pings answered, the longest answer time and the number of answers over 50 ms.
 *
 * Usage: xping WINDOW-ID
 * The answers come to the root window, as they would to a window manager. */
#include <xcb/xcb.h>

#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static xcb_atom_t atom(xcb_connection_t *c, const char *name) {
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return result;
}

static int window_exists(xcb_connection_t *c, xcb_window_t window) {
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), NULL);
    const int exists = reply != NULL;
    free(reply);
    return exists;
}

/* Waits at most timeout_ms for the answer to ping number serial; returns its delay or -1. Sleeps in poll() on
 * the connection meanwhile, so that the measurement takes no processor time from the program it measures. */
static double await_answer(xcb_connection_t *c, xcb_atom_t ping, uint32_t serial, double sent, double timeout_ms) {
    for (;;) {
        xcb_generic_event_t *event;
        while ((event = xcb_poll_for_event(c)) != NULL) {
            const int answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                               ((xcb_client_message_event_t *)event)->data.data32[0] == ping &&
                               ((xcb_client_message_event_t *)event)->data.data32[1] == serial;
            free(event);
            if (answer) {
                return now_ms() - sent;
            }
        }
        const double left = timeout_ms - (now_ms() - sent);
        if (xcb_connection_has_error(c) || left <= 0) {
            return -1;
        }
        struct pollfd connection = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&connection, 1, (int)left + 1);
    }
}

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: xping WINDOW-ID\n");
        return 2;
    }
    const xcb_window_t window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "xping: cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY; /* how the answer is sent to the root */
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(c, "_NET_WM_PING");

    long answered = 0, over50 = 0;
    double longest = 0;
    for (uint32_t serial = 1; window_exists(c, window); ++serial) {
        xcb_client_message_event_t message;
        memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = ping;
        message.data.data32[1] = serial;
        message.data.data32[2] = window;
        const double sent = now_ms();
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, (const char *)&message);
        xcb_flush(c);
        double delay = await_answer(c, ping, serial, sent, 5000);
        if (delay < 0) {
            if (!window_exists(c, window)) {
                break;
            }
            delay = 5000; /* no answer within 5 s: counted as a stall of 5 s */
        } else {
            ++answered;
        }
        if (delay > longest) {
            longest = delay;
        }
        if (delay > 50) {
            ++over50;
        }
        usleep(10000);
    }
    printf("%ld %.1f %ld\n", answered, longest, over50);
    xcb_disconnect(c);
    return 0;
}
