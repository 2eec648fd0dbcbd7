// Nothing of its own: a module check links one module's code and what that module declares.
