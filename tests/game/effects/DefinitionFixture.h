// A temporary bundle folder for definition tests, made the resource folder while the fixture
// lives, with helpers that write compiled files into it.
#pragma once

#include "platform/Folders.h"
#include "tools/writers/CompiledWriter.h"
#include "tools/writers/FileOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class DefinitionFixture : public ::testing::Test {
protected:
    DefinitionFixture()
        : mOldBundle(platform::BundleDir())
    {
        char pattern[] = "/tmp/kova-defs-XXXXXX";
        mDir = std::string(mkdtemp(pattern)) + "/";
        platform::SetBundleDir(mDir);
    }
    ~DefinitionFixture() override
    {
        platform::SetBundleDir(mOldBundle);
        std::filesystem::remove_all(mDir);
    }

    // Writes the file that the definition path resolves to; returns its full path.
    std::string WriteDefinitionFile(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        const std::string file = mDir + "compiled/" + path + ".compiled";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        EXPECT_TRUE(Writers::WriteWholeFile(file, bytes));
        return file;
    }
    std::string WritePayload(const std::string& path, const std::vector<uint8_t>& payload)
    {
        return WriteDefinitionFile(path, Writers::CompiledFileBytes(payload));
    }

    std::string mOldBundle;
    std::string mDir;
};
