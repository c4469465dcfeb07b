#pragma once

#include <QString>

#include <optional>

// The symbolic links on the way to a file the program writes or keeps its
// settings in, and whose they are. In a folder that others may write to
// (a shop's shared folder of group "shop", mode 2775), another user can put
// a link where the program is about to write, leading to a file of the user
// who runs it: written through, that file would be lost. So a link is
// followed only when it belongs to the user, to root, or to the owner of the
// folder it stands in (who may replace anything in that folder anyway), as
// the system's own link protection does in folders with the sticky bit. Any
// other link stops the way there, and the link is named. On Windows links
// are followed as the system follows them.

// Where a path leads, found without opening anything.
struct FollowedPath {
    // The file the path names: with every link on the way followed (the
    // last part's link too, when it was to be followed), or the path as it
    // was given when its last part was not followed.
    QString path;
    // The first link on the way that belongs to another user (the path of
    // the link itself), or empty: nothing past it was followed.
    QString foreignLink;
    // The last part was a link, followed, and what it leads to is missing.
    bool dangling = false;
    // An error number when the way could not be found (ELOOP: links that
    // lead in a circle or too many of them), else 0.
    int error = 0;
};

// Follows the links on the way to `path`: those of the folders on the way
// always, the last part's link only when `followLast`. A missing part ends
// the walk; the rest of the path is taken as it stands.
FollowedPath FollowLinks(const QString &path, bool followLast);

// Whether a link at `path`, a settings file of the program's own, leads to
// a file of the user's own that the program reads and writes in its place
// (as tools that manage a user's settings files set them up): the link
// belongs to the user and stands in a folder of the user's, and every link
// on the way leads on to a regular file of the user's. Returns where the
// link leads, or nothing: a path that is no link, or any other link, which
// the program replaces by a file of its own and never reads.
std::optional<QString> OwnSettingsLink(const QString &path);
