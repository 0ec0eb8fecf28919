# The Debian packages the project needs, by use. Sourced by scripts/play and scripts/test.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation
                libqt6sql6-sqlite qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" googletest libgtest-dev libbenchmark-dev
               desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev fakeroot file python3
               xvfb python3-xlib poppler-utils)
