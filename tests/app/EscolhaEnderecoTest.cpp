#include "app/forms/EscolhaEndereco.h"
#include "app/forms/TFrmDuplicado.h"
#include "common/BuscaEndereco.h"
#include "common/CepDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>

namespace kv::test {
namespace {

class EscolhaEnderecoTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        const QString file = home() + "/cep.fdb";
        QString error;
        ASSERT_TRUE(CriarBancoCep(file, &error)) << error.toStdString();
        ASSERT_TRUE(ConectarCep(&error, file)) << error.toStdString();
        QSqlQuery q(db::connection(kCepConnection));
        ASSERT_TRUE(
            q.exec("INSERT INTO CEP VALUES ('01310100', 'AV', 'PAULISTA', 'par', 'Bela Vista', 'São Paulo', "
                   "'SP')"));
        ASSERT_TRUE(
            q.exec("INSERT INTO CEP VALUES ('01310200', 'AV', 'PAULISTA', 'ímpar', 'Bela Vista', 'São "
                   "Paulo', 'SP')"));
        busca_.setEscolha(app::escolhaPorFrmDuplicado(&dialog_));
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        busca_.query().close();
        db::closeConnection(kCepConnection);
        IsolatedTest::TearDown();
    }

    app::TFrmDuplicado dialog_;
    BuscaEndereco busca_;
};

TEST_F(EscolhaEnderecoTest, TwoRowsForOneStreetOpenTheChoiceDialog)
{
    ModalRunner::setDriver([](QDialog& d) {
        d.show();
        auto* grid = d.findChild<QTableWidget*>("DBGrid1");
        EXPECT_EQ(grid->rowCount(), 2);
        grid->setCurrentCell(1, 0);
        d.findChild<QPushButton*>("BtnOk")->click();
        return d.result();
    });
    ASSERT_TRUE(BuscarCepPorLogradouro(busca_, "Av. Paulista", "SP"));
    EXPECT_EQ(busca_.Cep, "01310200");

    ModalRunner::setDriver([](QDialog& d) {
        d.show();
        d.findChild<QPushButton*>("BtnCancelar")->click();
        return d.result();
    });
    EXPECT_FALSE(BuscarCepPorLogradouro(busca_, "Av. Paulista", "SP"));
    EXPECT_TRUE(busca_.Cep.isEmpty());
    EXPECT_TRUE(busca_.Logradouro.isEmpty());
}

}  // namespace
}  // namespace kv::test
