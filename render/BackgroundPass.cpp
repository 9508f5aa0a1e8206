/*
 * Draws what lies behind and beneath the meshes with two shader programs that share one empty
 * vertex array. Before Init, DrawBackground only clears and DrawShadows does nothing. Each draw
 * method sets the depth and blend state it needs and returns its number of draw calls.
 */
#include "render/BackgroundPass.h"

#include "render/BackgroundShaders.h"

#include <glm/gtc/type_ptr.hpp>

bool BackgroundPass::Init() {
    _gradient = ShaderProgram::Build("background", GRADIENT_VERTEX_SHADER, GRADIENT_FRAGMENT_SHADER);
    _shadow = ShaderProgram::Build("ground shadow", SHADOW_VERTEX_SHADER, SHADOW_FRAGMENT_SHADER);
    if (!_gradient || !_shadow) return false;
    _top = _gradient->Uniform("uTop");
    _bottom = _gradient->Uniform("uBottom");
    _viewProjection = _shadow->Uniform("uViewProjection");
    _centre = _shadow->Uniform("uCentre");
    _radius = _shadow->Uniform("uRadius");
    _color = _shadow->Uniform("uColor");
    _noVertices = NewGlVertexArray();
    return true;
}

int BackgroundPass::DrawBackground(const RenderView& view) {
    const glm::vec4& bottom = view.backgroundBottom;
    // glClear obeys the depth mask: with writes off, the previous frame's depth would remain.
    glDepthMask(GL_TRUE);
    glClearColor(bottom.r, bottom.g, bottom.b, bottom.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With equal colours the clear alone already gives the flat background.
    if (!_gradient || view.backgroundTop == view.backgroundBottom) return 0;
    _gradient->Use();
    glUniform3fv(_top, 1, glm::value_ptr(glm::vec3(view.backgroundTop)));
    glUniform3fv(_bottom, 1, glm::value_ptr(glm::vec3(bottom)));
    // With the depth test off GL writes no depth either, so the cleared depth stays intact for the
    // meshes.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(_noVertices.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}

int BackgroundPass::DrawShadows(const DrawList& list, const RenderView& view) {
    if (!_shadow || list.shadows().empty()) return 0;
    _shadow->Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The alpha factors zero and one keep the framebuffer's own alpha while the colour is blended.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(_noVertices.id());
    int draws = 0;
    for (const ShadowInstance& shadow : list.shadows()) {
        // Seen from below, a shadow on the ground would hang in the air.
        if (view.cameraPosition.y <= shadow.centre.y) continue;
        glUniform3fv(_centre, 1, glm::value_ptr(shadow.centre));
        glUniform1f(_radius, shadow.radius);
        glUniform4fv(_color, 1, glm::value_ptr(shadow.color));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++draws;
    }
    glBindVertexArray(0);
    // Undoes the mask set above, so later passes can write depth again.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    return draws;
}
