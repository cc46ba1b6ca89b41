# Install rules: the launcher beside its launcher_config/, as a player copies it.
