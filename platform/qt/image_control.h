// An image control: a picture shown pixel for pixel from the control's top-left corner and cut
// off at its edges; a picture kept smaller than the control (a huge zoom) is stretched over it.
// The windows draw into Picture through the Canvas and call update().
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

class TImage : public QWidget {
 public:
  explicit TImage(QWidget* Parent);
  // Gives the picture Width x Height pixels, keeping the picture it has when the size is the
  // same; a new picture is white. A size of 0 or below, or one that does not fit into memory,
  // leaves no picture (the control shows white).
  void SetPictureSize(int32_t Width, int32_t Height);
  QImage Picture;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};
