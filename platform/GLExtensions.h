// The framebuffer-object functions of OpenGL ES 1.1. The GLES 1 library does not export them,
// so they are looked up at run time; calls before a lookup succeeds do nothing.
#pragma once

#include <GLES/gl.h>
#include <GLES/glext.h>

namespace platform {

// Looks a GL function up by name; the back end that makes the context supplies it
// (EGL by default).
using GLProcLoader = void* (*)(const char* name);
void SetGLProcLoader(GLProcLoader loader);

// True when the framebuffer-object functions were found.
bool HasFramebufferObjects();

// Whether the calling thread has a GL context current (EGL's answer by default; a back end
// whose contexts are not EGL's installs its own check).
using GLCurrentCheck = bool (*)();
void SetGLCurrentCheck(GLCurrentCheck check);
bool IsGLContextCurrent();

void glGenFramebuffersOES(GLsizei n, GLuint* framebuffers);
void glDeleteFramebuffersOES(GLsizei n, const GLuint* framebuffers);
void glBindFramebufferOES(GLenum target, GLuint framebuffer);
void glFramebufferTexture2DOES(GLenum target, GLenum attachment, GLenum textarget, GLuint texture,
                               GLint level);
void glFramebufferRenderbufferOES(GLenum target, GLenum attachment, GLenum renderbuffertarget,
                                  GLuint renderbuffer);
GLenum glCheckFramebufferStatusOES(GLenum target);
void glGenRenderbuffersOES(GLsizei n, GLuint* renderbuffers);
void glDeleteRenderbuffersOES(GLsizei n, const GLuint* renderbuffers);
void glBindRenderbufferOES(GLenum target, GLuint renderbuffer);
void glRenderbufferStorageOES(GLenum target, GLenum internalformat, GLsizei width, GLsizei height);

// A new RGBA texture, bound, linear and clamped, its storage the smallest powers of two that
// hold width x height (written back into them); its pixels are left undefined.
GLuint CreatePowerOfTwoTexture(int& width, int& height);

} // namespace platform
