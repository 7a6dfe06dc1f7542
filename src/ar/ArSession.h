#pragma once

/// The way into and out of the AR view, and what its calibration reports. For the rendering thread only.
namespace LUM::ArSession {

/// Starts the camera and replaces the running scene with the AR scene.
void showAr();
/// Stops the camera and shows a new map scene.
void exitAr();

/// Tells the host. A progress of 1 or more finishes the calibration.
void calibrationProcessDidUpdate(float progress);
/// With at least one bearing, hides the host's prompt and finishes the calibration.
void didCalibrateBearing(int count);

}  // namespace LUM::ArSession
