// What the drawing layer did besides drawing, counted as it happens: pictures rasterised, texts
// rendered and texture bytes uploaded. The frame-time recorder reads and clears it once a frame,
// so a slow frame shows what it spent its time on. Engine-internal.
#pragma once

namespace engine {

struct RenderWork {
  int rasters = 0;           ///< SVG pictures rasterised (and uploaded)
  double rasterSeconds = 0;  ///< spent on them
  int texts = 0;             ///< text pictures rendered (and uploaded)
  double textSeconds = 0;    ///< spent on them
  long uploadedBytes = 0;    ///< texture bytes sent to the renderer
  int missing = 0;           ///< pictures drawn with nothing to show yet, not even a smaller size
};

/// The work since it was last cleared (one per process: the app has one renderer).
RenderWork& renderWork();

}  // namespace engine
