#include "BoletoFixture.h"
#include "db/Connection.h"
#include "db/LockWait.h"
#include "db/Transaction.h"
#include "finance/collection/ArquivoRemessa.h"
#include "support/OtherStation.h"

#include <QFile>
#include <functional>

#include <gtest/gtest.h>

namespace kv::finance_collection {

namespace {

// Two boleto runs on one account at once, the other one on its own
// attachment: a title's nosso número is drawn once, and a run that fails
// keeps nothing.
class BoletoRunsAtOnceTest : public test::BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        antes_ = db::lockWaitTimeoutMs();
        db::setLockWaitTimeout(1000);
        conta(1, 151, "1", "1234567", 4);
        titulo(1, 1, "1");
        titulo(2, 1, "2");
    }
    void TearDown() override
    {
        db::setLockWaitTimeout(antes_);
        ArquivoRemessa::antesDoCommitDaRemessa = {};
        BoletoFixture::TearDown();
    }
    // The rows a run writes: each title's number, the account's last number
    // and the bank's file number.
    QString linhas()
    {
        return scalar("SELECT coalesce((SELECT TI_AVISO FROM CLITITULOS WHERE TI_REGISTRO = 1), '-') || '/' || "
                      "coalesce((SELECT TI_AVISO FROM CLITITULOS WHERE TI_REGISTRO = 2), '-') || '/' || "
                      "(SELECT CT_NOSSONUMERO FROM CONTAS WHERE CT_REGISTRO = 1) || '/' || "
                      "(SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = 151) FROM RDB$DATABASE")
            .toString();
    }
    QStringList impressos() const
    {
        QStringList l;
        for (const BoletoDados& b : paginas)
            l << b.NroDocumento + u'=' + b.NossoNumero;
        return l;
    }

    int antes_ = 0;
};

// The other run holds title 1 (its number drawn, not yet committed): this
// run leaves it to that run, saying so, and prints title 2 alone.
TEST_F(BoletoRunsAtOnceTest, ATitleAnotherRunHoldsIsLeftToIt)
{
    EXPECT_EQ(linhas(), "-/-/4/5");
    kv::test::OtherStation outra(databaseFile_);
    ASSERT_TRUE(outra.hold("update CLITITULOS set TI_AVISO = '990000004' where TI_REGISTRO = 1"))
        << outra.error().toStdString();
    ASSERT_TRUE(gerar(1)) << textos().join("|").toStdString();
    EXPECT_EQ(impressos(), QStringList({"2=990000005-7"}));
    EXPECT_EQ(emissao.TitulosDeOutraExecucao, QStringList({"1"}));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(textos()[0], QString::fromUtf8("Título(s) 1 não emitido(s): em emissão ou alterado(s) por outro usuário."));
    ASSERT_TRUE(outra.commit()) << outra.error().toStdString();
    EXPECT_EQ(linhas(), "990000004/990000005/5/5");
}

// The other run drew and committed title 2's number after this run began:
// this run leaves it with that number and draws it no second one.
TEST_F(BoletoRunsAtOnceTest, ANumberAnotherRunCommittedMeanwhileIsKept)
{
    kv::test::OtherStation outra(databaseFile_);
    emissao.Saida = [&](const BoletoDados& b) {
        paginas.append(b);
        if (paginas.size() == 1) {
            EXPECT_TRUE(outra.hold("update CLITITULOS set TI_AVISO = '77' where TI_REGISTRO = 2"))
                << outra.error().toStdString();
            EXPECT_TRUE(outra.commit()) << outra.error().toStdString();
        }
    };
    ASSERT_TRUE(gerar(1)) << textos().join("|").toStdString();
    EXPECT_EQ(impressos(), QStringList({"1=990000005-7"}));
    EXPECT_EQ(emissao.TitulosDeOutraExecucao, QStringList({"2"}));
    EXPECT_EQ(linhas(), "990000005/77/5/5");
}

// A run that fails keeps nothing, printed or sent: the numbers of the
// titles it reached, the account's sequence and the bank's file number stay
// as they were, and no remittance file is left.
TEST_F(BoletoRunsAtOnceTest, AFailedRunCommitsNothing)
{
    struct Caso {
        const char* nome;
        int operacao;
        std::function<void(kv::test::OtherStation&)> preparar;
    };
    const std::vector<Caso> casos{
        {"print, the second page fails", 0,
         [this](kv::test::OtherStation&) {
             emissao.Saida = [this](const BoletoDados& b) {
                 paginas.append(b);
                 if (paginas.size() == 2)
                     throw std::runtime_error("impressora fora de linha");
             };
         }},
        {"remittance, the other run holds the account's sequence", 1,
         [](kv::test::OtherStation& outra) {
             EXPECT_TRUE(outra.hold("update CONTAS set CT_NOSSONUMERO = CT_NOSSONUMERO + 1 where CT_REGISTRO = 1"))
                 << outra.error().toStdString();
         }},
        {"remittance, the commit fails after the file", 1,
         [](kv::test::OtherStation&) {
             ArquivoRemessa::antesDoCommitDaRemessa = [] { throw std::runtime_error("queda da rede"); };
         }},
    };
    const QString arquivo = home() + "/remessa.rem";
    for (const Caso& c : casos) {
        boxes_->clear();
        paginas.clear();
        emissao.Saida = [this](const BoletoDados& b) { paginas.append(b); };
        ArquivoRemessa::antesDoCommitDaRemessa = {};
        const QString antes = linhas();
        {
            kv::test::OtherStation outra(databaseFile_);
            c.preparar(outra);
            EXPECT_FALSE(gerar(1, c.operacao)) << c.nome;
            EXPECT_FALSE(db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection))) << c.nome;
        }
        EXPECT_EQ(linhas(), antes) << c.nome;
        EXPECT_FALSE(QFile::exists(arquivo)) << c.nome;
        EXPECT_FALSE(QFile::exists(ArquivoRemessa::NomeProvisorio(arquivo))) << c.nome;
        ASSERT_FALSE(textos().isEmpty()) << c.nome;
        EXPECT_TRUE(textos().last().startsWith(
            QString::fromUtf8("Não foi possível realizar o processo de boletos! Um erro ocorreu!")))
            << c.nome << ": " << textos().join("|").toStdString();
        EXPECT_FALSE(textos().contains("Arquivo gerado com sucesso.")) << c.nome;
    }
}

}  // namespace

}  // namespace kv::finance_collection
