#include "platform/ConversionError.h"
#include "common/EmailContacts.h"
#include "common/EmailDocuments.h"
#include "common/ReportDataBinding.h"
#include "db/DataSet.h"
#include "support/TestEnvironment.h"

#include <QObject>

#include <stdexcept>

namespace kv::test {
namespace {

// Client 1 (company 0001, a CNPJ) with four contacts of every kind, client 2
// (a CPF) with none; titles of both.
class EmailContactsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ) VALUES ('0001', 'Emissora Ltda', "
             "'11222333000181')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_CNPJ) VALUES (1, '0001', 'Alfa', "
             "'1', '12345678000199')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_TIPO, CL_CPF) VALUES (2, '0001', 'Bia', "
             "'2', '123456789')");
        contato(1, 1, "fin@alfa.com.br", "S", "S");
        contato(1, 2, "so.fatura@alfa.com.br", "N", "S");
        contato(1, 3, "errado@@alfa.com", "S", "N");
        contato(1, 4, "ninguem@alfa.com.br", "N", "N");
        contato(1, 5, "boleto@alfa.com.br", "S", "");
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA) VALUES (42, '0001', 1, '123')");
        exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA) VALUES (43, '0001', 2, "
             "'NF43-A')");
    }
    void contato(int cliente, int registro, const char* email, const char* boleto, const char* fatura)
    {
        insert("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_EMAIL, CC_ENVIARBOLETO, CC_ENVIARFATURA) "
               "VALUES (?, ?, ?, ?, ?)",
               {cliente, registro, email, boleto, fatura});
    }
    static QStringList mensagens(const LogEmail& log)
    {
        QStringList m;
        for (const LinhaLogEmail& l : log)
            m << l.mensagem;
        return m;
    }
    static QStringList enderecos(const TResultEmail& r)
    {
        QStringList e;
        for (const TEmailCliente& c : r)
            if (!c.Email.isEmpty())
                e << c.Email;
        return e;
    }
};

TEST_F(EmailContactsTest, ContactsAreCheckedByKindAndEachProblemIsLogged)
{
    LogEmail log;
    const TResultEmail boletos = CarregarContatosEmailCliente(log, TipoEnvioEmail::Boleto, 100, 1);
    EXPECT_EQ(boletos.size(), 100);
    EXPECT_EQ(enderecos(boletos), QStringList({"fin@alfa.com.br", "boleto@alfa.com.br"}));
    EXPECT_EQ(boletos.at(0).EnviarBoleto, "S");
    EXPECT_EQ(mensagens(log),
              QStringList({QString::fromUtf8("Contatos do cliente não recebem email de boleto."),
                           QString::fromUtf8("Email inválido (errado@@alfa.com).")}));
    EXPECT_EQ(log.first().cecodemp, "0001");
    EXPECT_EQ(log.first().fu_codigo, 1);
    EXPECT_EQ(log.first().fu_nomecompleto, "Alfa");

    log.clear();
    const TResultEmail faturas = CarregarContatosEmailCliente(log, TipoEnvioEmail::Fatura, 1, 1);
    EXPECT_EQ(enderecos(faturas), QStringList({"fin@alfa.com.br"}));  // the first `tamanho` valid ones
    EXPECT_EQ(mensagens(log),
              QStringList({QString::fromUtf8("Contatos do cliente não recebem email de fatura."),
                           QString::fromUtf8("Contatos do cliente não recebem email de fatura.")}));

    log.clear();
    const TResultEmail nenhum = CarregarContatosEmailCliente(log, TipoEnvioEmail::Boleto, 100, 2);
    EXPECT_TRUE(enderecos(nenhum).isEmpty());
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().mensagem, QStringLiteral("Cliente sem contatos."));
    EXPECT_EQ(log.first().fu_nomecompleto, "Bia");
}

TEST_F(EmailContactsTest, BoletoWithoutAccountIsLoggedWhenTheFirstContactTakesBoletos)
{
    const struct {
        int cliente;
        const char* conta;  // nullptr: NULL
        bool envia;
        bool registra;
    } cases[] = {
        {1, nullptr, false, true}, {1, "0", false, true}, {1, " ", false, true},
        {1, "7", true, false},     {2, "7", false, false},  // no contacts: false, nothing logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cliente << " " << (c.conta ? c.conta : "null"));
        db::DataSet titulo;
        titulo.setSql(QStringLiteral("select t.CFCODIGO, cast(:CONTA as varchar(5)) as CT_REGISTRO, t.CECODEMP, "
                                     "c.CL_RAZAO, t.TI_DUPLICATA from CLITITULOS t join CLIENTES c on "
                                     "(c.CFCODIGO = t.CFCODIGO) where t.CFCODIGO = :CLIENTE"));
        titulo.setParam("CONTA", c.conta ? QVariant(QString::fromLatin1(c.conta)) : QVariant());
        titulo.setParam("CLIENTE", c.cliente);
        titulo.open();
        LogEmail log;
        EXPECT_EQ(ValidarEnvioBoletos(titulo, log), c.envia);
        ASSERT_EQ(log.size(), c.registra ? 1 : 0);
        if (c.registra)
            EXPECT_EQ(log.first().mensagem, QString::fromUtf8("Boleto 123 sem código de conta."));
    }
    // A first contact that takes no boletos lets the title go without account.
    exec("UPDATE CLICONTATOS SET CC_ENVIARBOLETO = 'N' WHERE CFCODIGO = 1 AND CC_REGISTRO = 1");
    db::DataSet titulo;
    titulo.setSql(QStringLiteral("select CFCODIGO, 0 as CT_REGISTRO, CECODEMP, 'Alfa' as CL_RAZAO, TI_DUPLICATA "
                                 "from CLITITULOS where TI_REGISTRO = 42"));
    titulo.open();
    LogEmail log;
    EXPECT_TRUE(ValidarEnvioBoletos(titulo, log));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(EmailContactsTest, DocumentFileNamesTellTheTitleAndItsData)
{
    const struct {
        const char* arquivo;
        const char* titulo;
        const char* documento;
        const char* duplicata;
    } cases[] = {
        {"000042_boleto.pdf", "42", "12.345.678/0001-99", "123"},
        {"F000042.pdf;000042.pdf", "42", "12.345.678/0001-99", "123"},
        {"000043.pdf", "43", "123.456.789-  ", "NF43-A"},  // missing digits leave blanks
        {"000099.pdf", "", "", ""},                          // no such title
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arquivo);
        db::DataSet origem;
        origem.setSql(QStringLiteral("select cast(:N as varchar(60)) as NOMEARQUIVO, 'x' as CAMINHO "
                                     "from RDB$DATABASE"));
        origem.setParam("N", QString::fromLatin1(c.arquivo));
        origem.open();
        TDadosDocumento d;
        d.Emitente = "antes";
        CarregarDadosDocumento(origem, d);
        EXPECT_EQ(d.Titulo, QString::fromLatin1(c.titulo));
        EXPECT_EQ(d.Documento, QString::fromLatin1(c.documento));
        EXPECT_EQ(d.Duplicata, QString::fromLatin1(c.duplicata));
        EXPECT_EQ(d.Emitente, *c.titulo ? QStringLiteral("Emissora Ltda") : QString());
        EXPECT_TRUE(d.Vazio.isEmpty());
    }
    db::DataSet letras;
    letras.setSql(QStringLiteral("select 'ABCDEF.pdf' as NOMEARQUIVO from RDB$DATABASE"));
    letras.open();
    TDadosDocumento d;
    EXPECT_THROW(CarregarDadosDocumento(letras, d), ConversionError);

    db::DataSet empresa;
    empresa.setSql(QStringLiteral("select cast('0001' as varchar(4)) as CECODEMP from RDB$DATABASE"));
    empresa.open();
    const EmpresaDadosEmail e = PegarDadosEmpresaEmailRegistro(empresa);
    EXPECT_EQ(e.RazaoSocial, "Emissora Ltda");
    EXPECT_EQ(e.Cnpj, "11.222.333/0001-81");
}

TEST_F(EmailContactsTest, TitleNumberAndClient)
{
    EXPECT_EQ(NumeroDocumentoTitulo("42", "B"), "0000000000123");
    EXPECT_EQ(NumeroDocumentoTitulo("43", "B"), "0000000000043");  // letters: the register
    EXPECT_EQ(NumeroDocumentoTitulo("43", "F"), "NF43-A");
    EXPECT_EQ(NumeroDocumentoTitulo("99", "B"), "");
    EXPECT_THROW(NumeroDocumentoTitulo("x", "B"), ConversionError);
    const TDadosCliente cliente = PegarDadosClienteTitulo("43");
    EXPECT_EQ(cliente.Cliente, "2");
    EXPECT_EQ(cliente.Empresa, "0001");
    EXPECT_TRUE(PegarDadosClienteTitulo("99").Cliente.isEmpty());
}

// A report element that takes a data set, or refuses it.
class Elemento : public QObject, public TextoDadosRelatorio {
public:
    explicit Elemento(QObject* pai, bool recusa = false) : QObject(pai), recusa_(recusa) {}
    void setDataSetRelatorio(db::DataSet* d) override
    {
        if (recusa_)
            throw std::runtime_error("recusado");
        dados = d;
    }
    db::DataSet* dados = nullptr;

private:
    bool recusa_;
};

class Relatorio : public QObject, public ComDadosRelatorio {
public:
    void setDataSetRelatorio(db::DataSet* d) override { dados = d; }
    db::DataSet* dados = nullptr;
};

TEST(ReportDataBindingTest, EveryTextElementTakesTheDataSetAndARefusalIsReported)
{
    db::DataSet dados;
    Relatorio relatorio;
    QObject banda(&relatorio);
    auto* direto = new Elemento(&relatorio);
    auto* naBanda = new Elemento(&banda);
    auto* outro = new QObject(&banda);  // no data-bound text: left alone
    EXPECT_TRUE(AtribuirDataSetRelatorio(relatorio, &dados));
    EXPECT_EQ(relatorio.dados, &dados);
    EXPECT_EQ(direto->dados, &dados);
    EXPECT_EQ(naBanda->dados, &dados);
    Q_UNUSED(outro);

    db::DataSet outros;
    new Elemento(&banda, true);
    auto* depois = new Elemento(&banda);
    EXPECT_FALSE(AtribuirDataSetFilhos(banda, &outros));
    EXPECT_EQ(depois->dados, &outros);   // the walk goes on after a refusal
    EXPECT_EQ(direto->dados, &dados);    // not on the band
}

}  // namespace
}  // namespace kv::test
