#pragma once

#include "CabecalhoFixture.h"

#include "platform/gui/ModalRunner.h"
#include "users/Rights.h"

#include <QDialog>

namespace kv::test {

// The invoice window's fixture: a goods company with series "1", operation 1
// and client 1 under code "00001", every right, and dialogs accepted at once.
class InvoiceFormFixture : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S'");
        exec("update CODIGOS set CO_SERIEM1 = '1', CO_NFSAIDAITENS = 20, CO_NFSAIDACARIMBOS = 2");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, NO_REGISTRO) "
             "values (1, '0001', '0012', 'VENDA DE MERCADORIAS', 1)");
        exec("update CLIENTES set CL_REDUZIDO = '00001' where CFCODIGO = 1");
        todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
        ModalRunner::setDriver([](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        CabecalhoTest::TearDown();
    }
    // A saved goods invoice of series `serie` with one item.
    int notaGravada(const char* status = "1", const char* serie = "1")
    {
        novaNota();
        h().setValue("OD_REGISTRO", 1);
        h().setValue("NF_STATUS", QString::fromLatin1(status));
        h().setValue("NF_SERIE", QString::fromLatin1(serie));
        adicionarItem({});
        gravar();
        return dm->registroNota();
    }
    users::Rights todos;
};

}  // namespace kv::test
