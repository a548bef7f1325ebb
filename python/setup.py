"""setup.py: packs the Python module built by CMake (its path in SPRITECANVAS_MODULE) into a
wheel for this Python and platform; scripts/wheel.sh runs it through python3 -m build
without isolation, so that nothing is downloaded. The version comes from SPRITECANVAS_VERSION."""
import os
import shutil

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext


class CopyBuiltModule(build_ext):
    """The extension is built already: copied into place instead of compiled."""

    def build_extension(self, ext):
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.environ["SPRITECANVAS_MODULE"], target)


with open("python.md", encoding="utf-8") as guide:
    long_description = guide.read()

setup(
    name="spritecanvas",
    version=os.environ["SPRITECANVAS_VERSION"],
    description="A retained-mode canvas of sprites and the classic BGI graphics functions",
    long_description=long_description,
    long_description_content_type="text/markdown",
    author="the spritecanvas developers",
    license="MIT",
    license_files=["LICENSE"],
    python_requires="==3.11.*",
    ext_modules=[Extension("spritecanvas", sources=[])],
    cmdclass={"build_ext": CopyBuiltModule},
    classifiers=[
        "License :: OSI Approved :: MIT License",
        "Programming Language :: C++",
        "Programming Language :: Python :: 3.11",
        "Operating System :: POSIX :: Linux",
        "Topic :: Multimedia :: Graphics",
        "Topic :: Education",
    ],
)
