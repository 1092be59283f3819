"""What the data generators share: where the repository is, and loading one
generator into another (their file names have no .py ending, so a plain
import cannot find them)."""
import importlib.machinery
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def load(module_name, file_name):
    """The generator tools/FILE_NAME as a module, without running its main."""
    loader = importlib.machinery.SourceFileLoader(module_name, os.path.join(HERE, file_name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(module_name, loader))
    loader.exec_module(module)
    return module
