// The frame of the two chart windows: a hidden top-level window holding Panel1 (client-aligned,
// caption "imagePanel") and on it a client-aligned image whose picture carries the chart.
// Showing the window draws the chart at the image's current size.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>

class Canvas;
class QFrame;
class QLabel;
class QShowEvent;

class TChartForm : public QWidget {
 public:
  // Design: client area 1164 x 887 pixels (the image's design size), the window's corner at Links, Oben.
  static constexpr int DESIGN_CLIENT_WIDTH = 1164;
  static constexpr int DESIGN_CLIENT_HEIGHT = 887;

  QFrame* Panel1;

  // Draws the chart into the image at its current size.
  void ZeichneBild();
  // The picture the image shows.
  const QImage& Bild() const { return Bild_; }
  // Why the last file operation failed (the windows show nothing).
  const std::string& LetzterFehler() const { return LetzterFehler_; }

 protected:
  TChartForm(QWidget* Parent, const char* Name, const char* Caption, int Links, int Oben);
  QLabel* CreateImage(const char* Name);
  virtual void DrawChart(Canvas* Canvas, int32_t Breite, int32_t Hoehe) = 0;
  virtual void FormShow() = 0;
  void showEvent(QShowEvent* Event) override;

  std::string LetzterFehler_;

 private:
  QLabel* Image_ = nullptr;
  QImage Bild_;
};
