/*
 * Turns control points, or the centres of anchor items, into a smooth curve that can be walked at
 * even speed. Each query calls Sample, which gathers the control points afresh and lists curve
 * points with their running length; PointAt then looks up the wanted length and interpolates
 * between two samples. Nothing is cached, so a query costs a full sampling but sees anchors where
 * they are now.
 */
#include "platform/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace Tav::Platform {

namespace {
constexpr int kSamplesPerSegment = 24;

// Uniform Catmull-Rom: passes through every control point with a continuous tangent.
QPointF CatmullRom(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double u) {
    const double u2 = u * u;
    const double u3 = u2 * u;
    // At u = 0 only p1 is left, and at u = 1 the weights of p0, p1 and p3 cancel out and leave p2,
    // so neighbouring segments meet exactly.
    return 0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
}
}  // namespace

SplinePath::SplinePath(QQuickItem* parent) : QQuickItem(parent) {}

QVariantList SplinePath::Points() const {
    QVariantList values;
    for (const QPointF& point : points) {
        values.append(point);
    }
    return values;
}

void SplinePath::SetPoints(const QVariantList& values) {
    points.clear();
    for (const QVariant& value : values) {
        points.push_back(value.toPointF());
    }
    emit PathChanged();
}

void SplinePath::SetControlPoints(std::vector<QPointF> localPoints) {
    points = std::move(localPoints);
    emit PathChanged();
}

QList<QQuickItem*> SplinePath::AnchorItems() const {
    QList<QQuickItem*> items;
    for (const auto& anchor : anchors) {
        items.append(anchor.data());
    }
    return items;
}

void SplinePath::SetAnchorItems(const QList<QQuickItem*>& items) {
    anchors.clear();
    for (QQuickItem* item : items) {
        anchors.append(item);
    }
    emit PathChanged();
}

void SplinePath::SetClosed(bool on) {
    if (closed != on) {
        closed = on;
        emit PathChanged();
    }
}

std::vector<QPointF> SplinePath::ControlPoints() const {
    // Anchors take precedence over points as soon as the list has entries, even if the items
    // behind them are gone.
    if (anchors.isEmpty()) {
        return points;
    }
    std::vector<QPointF> result;
    for (const auto& anchor : anchors) {
        // A destroyed anchor is skipped, so the curve runs through the ones that remain.
        if (anchor) {
            result.push_back(mapFromItem(anchor, QPointF(anchor->width() / 2, anchor->height() / 2)));
        }
    }
    return result;
}

void SplinePath::Sample(std::vector<QPointF>& samples, std::vector<double>& lengths) const {
    const std::vector<QPointF> control = ControlPoints();
    const int count = static_cast<int>(control.size());
    samples.clear();
    lengths.clear();
    if (count == 0) {
        return;
    }
    auto at = [&](int index) {
        if (closed) {
            // The remainder of a negative index is negative in C++, hence the added count: with 4
            // points, index -1 becomes 3.
            return control[static_cast<std::size_t>(((index % count) + count) % count)];
        }
        // An open path has no neighbours beyond its ends, so the end point stands in for them.
        return control[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    };
    // Closing adds the segment from the last point back to the first: 4 points give 3 segments
    // open and 4 closed.
    const int segments = closed ? count : count - 1;
    samples.push_back(control.front());
    lengths.push_back(0);
    for (int segment = 0; segment < segments; ++segment) {
        // Starts at 1 because step 0 would repeat the last sample of the segment before.
        for (int step = 1; step <= kSamplesPerSegment; ++step) {
            const double u = static_cast<double>(step) / kSamplesPerSegment;
            const QPointF point =
                CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), u);
            const QPointF delta = point - samples.back();
            lengths.push_back(lengths.back() + std::hypot(delta.x(), delta.y()));
            samples.push_back(point);
        }
    }
}

QPointF SplinePath::PointAt(double t) const {
    std::vector<QPointF> samples;
    std::vector<double> lengths;
    Sample(samples, lengths);
    if (samples.empty()) {
        return {};
    }
    if (samples.size() == 1 || lengths.back() <= 0) {
        return samples.front();
    }
    // On a closed path 1.25 becomes 0.25 and -0.25 becomes 0.75.
    t = closed ? t - std::floor(t) : std::clamp(t, 0.0, 1.0);
    const double wanted = t * lengths.back();
    // Finds the first sample at or beyond the wanted length. With lengths 0, 10, 30 and 15 wanted,
    // that is index 2, and the point lies a quarter of the way from sample 1 to sample 2.
    const auto upper = std::lower_bound(lengths.begin(), lengths.end(), wanted);
    if (upper == lengths.begin()) {
        return samples.front();
    }
    if (upper == lengths.end()) {
        return samples.back();
    }
    const auto index = static_cast<std::size_t>(upper - lengths.begin());
    const double span = lengths[index] - lengths[index - 1];
    const double fraction = span > 0 ? (wanted - lengths[index - 1]) / span : 0;
    return samples[index - 1] + (samples[index] - samples[index - 1]) * fraction;
}

double SplinePath::Length() const {
    std::vector<QPointF> samples;
    std::vector<double> lengths;
    Sample(samples, lengths);
    return lengths.empty() ? 0 : lengths.back();
}

}  // namespace Tav::Platform
