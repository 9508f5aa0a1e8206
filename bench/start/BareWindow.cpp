// The least a windowed GL program does before its first frame is seen: GLFW opens a 540 x 960
// window with an OpenGL ES 3 context, clears it, reads the frame back and shows it. The reference
// the game's own start is measured against (DesktopStartBench).
#include <GLFW/glfw3.h>
#include <GLES3/gl3.h>

#include <cstdio>

int main() {
    if (!glfwInit()) {
        std::fprintf(stderr, "bare window: no display\n");
        return 1;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* window = glfwCreateWindow(540, 960, "bare", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        std::fprintf(stderr, "bare window: no OpenGL ES 3 context\n");
        return 1;
    }
    glfwMakeContextCurrent(window);
    glClearColor(0.1f, 0.12f, 0.18f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glfwSwapBuffers(window);
    glfwDestroyWindow(window);
    glfwTerminate();
    return pixel[3] == 255 ? 0 : 1;
}
