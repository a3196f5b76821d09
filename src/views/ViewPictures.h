#pragma once
// The picture lists of the newspaper and pedigree grids, drawn by the
// program as small BMP files in a folder of the home (written once, when
// missing), so grid cells name them by path:
//   sex pictures 1 牡 (blue ♂), 2 牝 (red ♀), 3 セ (green, neither);
//   aptitude pictures 1..9 (the course aptitude codes: the surface's tint
//   with a round mark for the track and a square mark for the distance), 10
//   for none and 11 for the statistics cell; all pale, as cell backgrounds;
//   finish-position pictures 1..28: the placing in a disc (gold, silver,
//   bronze for the first three).

#include <string>

namespace pw {

class ViewPictures {
public:
    static constexpr int kSexPictures = 3;
    static constexpr int kAptitudePictures = 11;
    static constexpr int kFinishPictures = 28;

    // folder: where the pictures live, ending "/"; nothing is written yet.
    explicit ViewPictures(std::string folder);

    // Writes every picture whose file is missing (creating the folder).
    // Throws std::runtime_error naming the file when one cannot be written.
    void Ensure() const;

    // Paths of picture i of each list; "" for a number outside the list.
    std::string Sex(int i) const;
    std::string Aptitude(int i) const;
    std::string Finish(int i) const;

    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// The picture folder of a home folder: home + "/PIC/".
std::string PictureFolder(const std::string& home);

// The BMP bytes of a picture, drawn afresh (for the files and the tests).
std::string SexPictureBmp(int i);
std::string AptitudePictureBmp(int i);
std::string FinishPictureBmp(int i);

} // namespace pw
