/*
 * A Weston module for the Wayland window test. It reports on standard error
 * every toplevel window once a frame showing it has been drawn (its window
 * geometry: the frame without shadows, on the screen), and when it goes; on
 * SIGUSR2 it sends every toplevel the compositor's close request
 * (xdg_toplevel.close), as a desktop's close button or Alt+F4 does. No
 * Wayland client can ask for another's window to close, so the request comes
 * from inside the compositor, as it does on a real desktop.
 *   weston --modules=<path>/krombat-toplevels.so ...
 * Lines: krombat-toplevels: shown app_id=<id> at <x>,<y> size <w>x<h> title=<title>
 *        krombat-toplevels: gone title=<title>
 *        krombat-toplevels: close requested of <n>
 */
#include <libweston/libweston.h>
#include <libweston-desktop/libweston-desktop.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct toplevel {
	struct wl_list link;
	struct weston_surface *surface;
	struct wl_listener destroyed;
	char *title;
};

struct watch {
	struct weston_compositor *compositor;
	struct wl_list toplevels;
	struct wl_listener frame;
};

static const char *
text(const char *value)
{
	return value ? value : "";
}

static void
toplevel_destroyed(struct wl_listener *listener, void *data)
{
	struct toplevel *toplevel = wl_container_of(listener, toplevel, destroyed);

	(void)data;
	fprintf(stderr, "krombat-toplevels: gone title=%s\n", toplevel->title);
	wl_list_remove(&toplevel->destroyed.link);
	wl_list_remove(&toplevel->link);
	free(toplevel->title);
	free(toplevel);
}

static int
known(struct watch *watch, struct weston_surface *surface)
{
	struct toplevel *toplevel;

	wl_list_for_each(toplevel, &watch->toplevels, link)
		if (toplevel->surface == surface)
			return 1;
	return 0;
}

/* After each repaint: the desktop surfaces among the views just drawn. */
static void
frame_drawn(struct wl_listener *listener, void *data)
{
	struct watch *watch = wl_container_of(listener, watch, frame);
	struct weston_view *view;

	(void)data;
	wl_list_for_each(view, &watch->compositor->view_list, link) {
		struct weston_desktop_surface *desktop;
		struct weston_geometry area;
		struct toplevel *toplevel;

		if (!weston_surface_is_desktop_surface(view->surface) ||
		    !weston_surface_is_mapped(view->surface) ||
		    known(watch, view->surface))
			continue;
		desktop = weston_surface_get_desktop_surface(view->surface);
		area = weston_desktop_surface_get_geometry(desktop);

		toplevel = calloc(1, sizeof *toplevel);
		if (!toplevel)
			abort();
		toplevel->surface = view->surface;
		toplevel->title = strdup(text(weston_desktop_surface_get_title(desktop)));
		toplevel->destroyed.notify = toplevel_destroyed;
		wl_signal_add(&view->surface->destroy_signal, &toplevel->destroyed);
		wl_list_insert(watch->toplevels.prev, &toplevel->link);

		fprintf(stderr, "krombat-toplevels: shown app_id=%s at %d,%d size %dx%d title=%s\n",
			text(weston_desktop_surface_get_app_id(desktop)),
			(int)view->geometry.x + area.x, (int)view->geometry.y + area.y,
			area.width, area.height,
			toplevel->title);
	}
}

static int
close_all(int signal, void *data)
{
	struct watch *watch = data;
	struct toplevel *toplevel;
	int count = 0;

	(void)signal;
	wl_list_for_each(toplevel, &watch->toplevels, link) {
		/* a hidden window may keep its surface after its role is gone */
		if (!weston_surface_is_desktop_surface(toplevel->surface))
			continue;
		weston_desktop_surface_close(weston_surface_get_desktop_surface(toplevel->surface));
		++count;
	}
	fprintf(stderr, "krombat-toplevels: close requested of %d\n", count);
	return 0;
}

WL_EXPORT int
wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	struct watch *watch = calloc(1, sizeof *watch);
	struct weston_output *output;

	(void)argc;
	(void)argv;
	if (!watch)
		return -1;
	watch->compositor = compositor;
	wl_list_init(&watch->toplevels);
	watch->frame.notify = frame_drawn;
	/* the headless output is the only one, there from the start */
	if (wl_list_empty(&compositor->output_list))
		return -1;
	output = wl_container_of(compositor->output_list.next, output, link);
	wl_signal_add(&output->frame_signal, &watch->frame);
	if (!wl_event_loop_add_signal(wl_display_get_event_loop(compositor->wl_display), SIGUSR2, close_all, watch))
		return -1;
	return 0;
}
