/*
 * Puts together the folder for map files or their previews from a root that depends on who owns
 * the map and the build.
 */
#include "maps/MapFilePath.h"

#include "core/Constants.h"
#include "engine/Files.h"

std::string MapFilePath::GetFilePath(bool defalt, bool images, bool) {
    std::string folder;
    if (defalt) {
        folder = engine::Files::Join(engine::Files::ResourcesPath(), Constants::DefaultMapsDir);
    } else {
        // Both flags must be set; with only one, custom maps go to the persistent folder.
        const bool exhibition = Constants::DemoBuild && Constants::NewDemoBuild;
        std::string root =
            exhibition ? engine::Files::ApplicationDataWritePath() : engine::Files::PersistentDataPath();
        folder = engine::Files::Join(root, Constants::MapsDirectoryName);
    }
    return images ? engine::Files::Join(folder, Constants::MapImagesDirectoryName) : folder;
}
