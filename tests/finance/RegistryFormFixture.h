/*
 * Opens a registry form the way a user would meet it and gathers what it says in message boxes.
 * SetUp() fills the shared company settings and user number once the database exists, abrir()
 * shows a form and keeps it until the test ends, and clicar() and textos() press its buttons and
 * read the boxes back. TearDown() undoes this in reverse, forms first and database last.
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvRegistryForm.h"
#include "users/TConfigModulos.h"

#include <QAbstractButton>
#include <QStringList>

#include <memory>
#include <vector>

namespace kv::finance::test {

// The finance registry forms over a fresh database, shown with every right,
// as user 0 in company 0001 (MATRIZ, beside 0002 FILIAL) whose expense
// table is company 0009's.
class RegistryFormFixture : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RECDESPCOD = QStringLiteral("0009");
        users::configModulos().Usuario = 0;
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'MATRIZ') MATCHING (CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL') MATCHING (CECODEMP)");
    }
    void TearDown() override
    {
        // Destroyed before the base class's teardown, so that no form outlives the database it was
        // opened over.
        forms_.clear();
        ModalRunner::setDriver({});
        // These settings live outside the fixture; left filled, they would reach the next test.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        // forms_ owns the form. Were it also to delete itself on close, the unique_ptr would free
        // it a second time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        return *form;
    }
    static void clicar(QWidget& f, const char* nome) { kv::test::control<QAbstractButton>(f, nome)->click(); }
    // The texts of every box shown so far.
    QStringList textos() const
    {
        QStringList l;
        for (const MessageRequest& m : boxes_->shown())
            l << m.text;
        return l;
    }

    std::vector<std::unique_ptr<QWidget>> forms_;
};

}  // namespace kv::finance::test
