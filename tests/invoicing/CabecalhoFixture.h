#pragma once

#include "NotaSaidaFixture.h"
#include "support/ScriptedAnswerer.h"

#include <memory>

namespace kv::test {

// The invoice fixture with the boxes answered and recorded.
class CabecalhoTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        respostas = std::make_unique<ScriptedAnswerer>();
    }
    void TearDown() override
    {
        respostas.reset();
        NotaSaidaTest::TearDown();
    }
    ScriptedAnswerer& caixas() { return *respostas; }
    // The texts of the boxes shown so far.
    QStringList textos() const
    {
        QStringList t;
        for (const MessageRequest& r : respostas->shown())
            t << r.text;
        return t;
    }

    std::unique_ptr<ScriptedAnswerer> respostas;
};

}  // namespace kv::test
