// The class's marks as a histogram in inline SVG: one bar per bin over
// 0..markScale, the marks on the x axis at the bins' edges, the number of
// submissions on the y axis.
//
// A bin is a round number of points (1, 2, 2.5 or 5 times a power of ten)
// chosen so that there are at most kMostBins of them: one per point on the
// usual scale of 20, five points on a scale of 100.
#include <algorithm>
#include <cmath>

#include "grade/html_parts.h"

namespace grade::html {

namespace {

constexpr int kMostBins = 25;

// The drawing's frame, in SVG units.
constexpr double kWidth = 720, kHeight = 240;
constexpr double kLeft = 44, kRight = 12, kTop = 18, kBottom = 40;
constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;

double binWidth(double scale) {
    for (double power = 0.01;; power *= 10)
        for (double step : {1.0, 2.0, 2.5, 5.0})
            if (scale / (step * power) <= kMostBins + 1e-9) return step * power;
}

// Every how many counts the y axis is labelled: about five labels.
int countStep(int most) { return std::max(1, static_cast<int>(std::ceil(most / 5.0))); }

void appendAxes(HtmlOut& out, const MarkBins& bins, double scale, int top) {
    const auto bars = static_cast<double>(bins.counts.size());
    const std::size_t everyEdge = bins.counts.size() > 20 ? 2 : 1;
    for (std::size_t edge = 0; edge <= bins.counts.size(); ++edge) {
        if (edge % everyEdge != 0 && edge != bins.counts.size()) continue;
        const double x = kLeft + kPlotWidth * static_cast<double>(edge) / bars;
        const double mark = std::min(scale, bins.width * static_cast<double>(edge));
        out << "<text class=\"axe\" x=\"" << Number{x} << "\" y=\"" << Number{kTop + kPlotHeight + 16}
            << "\" text-anchor=\"middle\">" << text(markText(mark)) << "</text>";
    }
    for (int count = 0; count <= top; count += countStep(top)) {
        const double y = kTop + kPlotHeight * (1 - static_cast<double>(count) / top);
        out << "<line class=\"grille\" x1=\"" << Number{kLeft} << "\" x2=\"" << Number{kLeft + kPlotWidth}
            << "\" y1=\"" << Number{y} << "\" y2=\"" << Number{y} << "\"/>"
            << "<text class=\"axe\" x=\"" << Number{kLeft - 6} << "\" y=\"" << Number{y + 4}
            << "\" text-anchor=\"end\">" << count << "</text>";
    }
    out << "<text class=\"titre-axe\" x=\"" << Number{kLeft + kPlotWidth / 2} << "\" y=\"" << Number{kHeight - 4}
        << "\" text-anchor=\"middle\">note</text>"
        << "<text class=\"titre-axe\" x=\"12\" y=\"" << Number{kTop + kPlotHeight / 2}
        << "\" text-anchor=\"middle\" transform=\"rotate(-90 12 " << Number{kTop + kPlotHeight / 2}
        << ")\">copies</text>\n";
}

void appendBar(HtmlOut& out, const MarkBins& bins, std::size_t i, double scale, int top) {
    const int count = bins.counts[i];
    const double slot = kPlotWidth / static_cast<double>(bins.counts.size());
    const double x = kLeft + slot * static_cast<double>(i) + 1, height = kPlotHeight * count / top;
    const double from = bins.width * static_cast<double>(i), to = std::min(scale, from + bins.width);
    const bool last = i + 1 == bins.counts.size();
    out << "<rect class=\"barre\" data-copies=\"" << count << "\" x=\"" << Number{x} << "\" y=\""
        << Number{kTop + kPlotHeight - height} << "\" width=\"" << Number{slot - 2} << "\" height=\""
        << Number{height} << "\"><title>de " << text(markText(from)) << " à " << text(markText(to))
        << (last ? " inclus" : " exclu") << " : " << text(counted(count, "copie", "copies")) << "</title></rect>";
    if (count > 0)
        out << "<text class=\"compte\" x=\"" << Number{x + (slot - 2) / 2} << "\" y=\""
            << Number{kTop + kPlotHeight - height - 4} << "\" text-anchor=\"middle\">" << count << "</text>";
    out << "\n";
}

}  // namespace

MarkBins markBins(const ClassResults& results) {
    MarkBins bins;
    const double scale = results.markScale > 0 ? results.markScale : 1;
    bins.width = binWidth(scale);
    const auto count = static_cast<std::size_t>(std::ceil(scale / bins.width - 1e-9));
    bins.counts.assign(std::max<std::size_t>(count, 1), 0);
    for (const Submission& s : results.submissions) {
        // The small allowance keeps a mark on an edge (13 = 1.3 / 0.1) in the bin it opens.
        const double place = std::floor(std::max(0.0, s.mark) / bins.width + 1e-9);
        ++bins.counts[std::min(static_cast<std::size_t>(place), bins.counts.size() - 1)];
    }
    return bins;
}

void appendHistogram(HtmlOut& out, const ClassResults& results) {
    const MarkBins bins = markBins(results);
    const double scale = results.markScale > 0 ? results.markScale : 1;
    const int most = *std::max_element(bins.counts.begin(), bins.counts.end());
    const int step = countStep(std::max(most, 1));
    const int top = step * static_cast<int>(std::ceil(std::max(most, 1) / static_cast<double>(step)));
    out << "<svg class=\"histogramme\" role=\"img\" viewBox=\"0 0 " << Number{kWidth} << " " << Number{kHeight}
        << "\" aria-label=\"Histogramme des notes\">\n";
    appendAxes(out, bins, scale, top);
    for (std::size_t i = 0; i < bins.counts.size(); ++i) appendBar(out, bins, i, scale, top);
    out << "</svg>\n";
}

}  // namespace grade::html
