// Saving what a canvas shows, in the format its file name asks for:
//   PNG  the surface's pixels exactly, through the colour table, with the
//        parameters in a text chunk "Plexas-Parameters";
//   SVG  vector, the display list's strokes, the parameters as the
//        document's description;
//   PDF  vector, the same strokes, one pixel per device unit on a page of
//        the PostScript page's scale (half a point per pixel on the main
//        canvas), the parameters in the document's XMP metadata;
//   PS, EPS  the spool format from the display list (display_list_ps.h).
// Every file goes through an AtomicFile.  Works without a QGuiApplication
// (plexa-batch).  No globals.
#ifndef PLEXAS_QTKIT_PICTURE_WRITER_H
#define PLEXAS_QTKIT_PICTURE_WRITER_H

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/atomic_file.h"
#include "graphics/display_list_ps.h"

class Surface;
class DisplayList;

struct PictureSource {
    const Surface *surface = nullptr;   // the pixels (PNG); not owned
    const DisplayList *list = nullptr;  // the strokes (SVG, PDF, PS); not owned
    // The colour (0xAARRGGBB) of each index; indices past the end show as
    // grey 255 - v, as the canvas widget shows them.
    std::vector<uint32_t> colors;
    PsPage page;  // the PostScript page; its scale is the PDF's too
};

// Writes the picture to `path` in the format of its extension, with the
// one-line parameter document `parameters`.  An unknown extension, a source
// without what the format needs, or a file that cannot be written gives the
// reason.
FileOutcome save_picture(const std::string &path, const PictureSource &source,
                         const std::string &parameters);

// The parameter document of a picture saved here (any of the formats), or
// the whole text of a session file (.plexas, JSON).  False with the reason
// when the file cannot be read or holds none.
bool read_picture_parameters(const std::string &path, std::string &text, std::string &error);

#endif
