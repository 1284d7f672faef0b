/*
 * Checks company registration at three levels: pure rules on strings and numbers, the folder of
 * certificate files, and the registry queries and forms working on a test database. Form tests
 * type into controls found by object name, call the event handlers directly, then look at the
 * form's dataset, the recorded message boxes and the stored rows. Dialogs are answered by a driver
 * given to ModalRunner, so it has to be installed before the click that opens one. The current
 * company, the user and the driver are shared settings, which the database fixture sets before
 * each test and puts back or clears afterwards.
 */
#include "registries/CompanyRegistry.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "platform/gui/ModalRunner.h"
#include "registries/CertificateStore.h"
#include "registries/CompanyRules.h"
#include "registries/forms/TFrmCadInscricaoEstadual.h"
#include "registries/forms/TfrmCadEmpresa.h"
#include "registries/forms/TfrmCertificado.h"
#include "registries/forms/TfrmDivisao.h"
#include "registries/forms/TfrmEmpEdEntrega.h"
#include "registries/forms/TfrmEndCobranca.h"
#include "support/FormDriving.h"
#include "support/Metafiles.h"
#include "support/StockPostings.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/TConfigModulos.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;

// ---- Rules without a database ------------------------------------------

TEST(CompanyRulesTest, CnpjMaskFollowsTheStoredLength)
{
    // Lengths 11, 14 and 15 have a punctuated mask of their own; other lengths, here 0 and 13,
    // fall back to fourteen plain digits. The doubled backslashes are C++ escapes, so the mask
    // itself holds one before each punctuation sign.
    const std::pair<int, const char*> casos[] = {{11, "999\\.999\\.999\\-99;0;_"},
                                                 {14, "99\\.999\\.999\\/9999\\-99;0;_"},
                                                 {15, "999\\.999\\.999\\/9999\\-99;0;_"},
                                                 {0, "99999999999999;0;_"},
                                                 {13, "99999999999999;0;_"}};
    for (const auto& [tamanho, mascara] : casos)
        EXPECT_EQ(CompanyRules::mascaraCnpj(tamanho), QString::fromLatin1(mascara)) << tamanho;
    // Storing trims the blanks and pads with a zero on the left to fifteen digits. A value that
    // already has fifteen comes back unchanged, so applying the rule twice does no harm.
    EXPECT_EQ(CompanyRules::cnpjParaGravar(" 11222333000181 "), "011222333000181");
    EXPECT_EQ(CompanyRules::cnpjParaGravar("011222333000181"), "011222333000181");
}

TEST(CompanyRulesTest, CodesStampSequenceAndSimples)
{
    // Company codes are trimmed and padded to four digits. A letter or a fifth digit gives an
    // empty string instead of a shortened code, and callers can take that as "not a code".
    EXPECT_EQ(CompanyRules::codigoEmpresa("7"), "0007");
    EXPECT_EQ(CompanyRules::codigoEmpresa(" 0012 "), "0012");
    EXPECT_EQ(CompanyRules::codigoEmpresa("7A"), "");
    EXPECT_EQ(CompanyRules::codigoEmpresa("12345"), "");
    // Address codes follow the same padding idea with six digits.
    EXPECT_EQ(CompanyRules::codigoEndereco("12"), "000012");

    // An unset sequence passes, and so does 0, although the message shown by the form speaks of 1
    // to 5. The pairs sit on both edges of the range: 5 passes and 6 fails, 0 passes and -1 fails,
    // and text that is no number fails too.
    const std::pair<QVariant, bool> sequencias[] = {
        {QVariant(), true}, {0, true}, {5, true}, {6, false}, {-1, false}, {QStringLiteral("x"), false}};
    for (const auto& [valor, valida] : sequencias)
        EXPECT_EQ(CompanyRules::sequenciaCarimboValida(valor), valida) << valor.toString().toStdString();

    EXPECT_TRUE(CompanyRules::simplesNacional(4));
    // The unset value matters here: a company with no tax kind yet must not be treated as Simples.
    for (const QVariant& v : {QVariant(1), QVariant(2), QVariant(3), QVariant()})
        EXPECT_FALSE(CompanyRules::simplesNacional(v));
}

TEST(CompanyRulesTest, LikePatternEscapesWildcards)
{
    EXPECT_EQ(CompanyRegistry::padraoContendo("SAO"), "%SAO%");
    // The outer percent signs are the wildcards of a "contains" search, while those typed by the
    // user become literals. The backslash is the escape sign, so it has to be escaped as well:
    // 50%_a\b turns into %50\%\_a\\b%.
    EXPECT_EQ(CompanyRegistry::padraoContendo("50%_a\\b"), "%50\\%\\_a\\\\b%");
}

// ---- Certificates ------------------------------------------------------

// A self-signed certificate with its key in a PKCS#12 file; `legado`
// protects it the way older A1 files were (RC2 and 3DES).
void criarPfx(const QString& arquivo, const char* nome, const char* senha, bool legado, int dias = 365)
{
    // The providers are held in statics, so repeated calls load them once per process and they
    // stay loaded for the reader that opens the file later.
    if (legado) {
        // The file maker needs the old algorithms as much as the reader does.
        static OSSL_PROVIDER* antigo = OSSL_PROVIDER_load(nullptr, "legacy");
        // Loading a provider explicitly turns off OpenSSL's automatic loading of the default one.
        // Without this line the legacy algorithms would be there, but the ordinary ones, such as
        // SHA-256 for the signature, might not.
        static OSSL_PROVIDER* padrao = OSSL_PROVIDER_load(nullptr, "default");
        ASSERT_TRUE(antigo && padrao);
    }
    EVP_PKEY* chave = EVP_EC_gen("P-256");
    // A fatal assertion returns from this helper only, not from the test that called it. The test
    // then goes on without the file and fails at its own checks.
    ASSERT_NE(chave, nullptr);
    X509* cert = X509_new();
    // The serial is given in hexadecimal because the store reports it in hexadecimal digits:
    // 0x1234 is listed as "1234", not as the decimal 4660.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 0x1234);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // The end of validity is an offset in seconds from now, so 30 days is 2,592,000. The tests
    // compute their expected date from the same number of days.
    X509_gmtime_adj(X509_getm_notAfter(cert), long(dias) * 24 * 3600);
    X509_set_pubkey(cert, chave);
    X509_NAME* n = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(nome), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed. Names, dates,
    // serial and key must all be in place before the signing call, since the signature covers
    // them.
    X509_set_issuer_name(cert, n);
    X509_sign(cert, chave, EVP_sha256());
    // Zero leaves the choice of algorithm to PKCS12_create, which gives the modern form of the
    // file. The legacy form encrypts the certificate with 40-bit RC2 and the key with triple DES.
    const int nidCert = legado ? NID_pbe_WithSHA1And40BitRC2_CBC : 0;
    const int nidChave = legado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0;
    PKCS12* p12 = PKCS12_create(senha, nome, chave, cert, nullptr, nidChave, nidCert, 0, 0, 0);
    ASSERT_NE(p12, nullptr);
    unsigned char* der = nullptr;
    // With a null output pointer the encoder allocates the buffer itself and returns its length,
    // so the buffer must be released with OPENSSL_free.
    const int tamanho = i2d_PKCS12(p12, &der);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(der), tamanho);
    OPENSSL_free(der);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(chave);
}

class CertificateStoreTest : public test::IsolatedTest {};

// Three files go in and two come out: the one that is no certificate is left out of the list
// without stopping it. The expected order, ANTIGA before MODERNA, is alphabetical and not the
// order in which the files were written.
TEST_F(CertificateStoreTest, ListsModernAndLegacyFilesAsksPasswordsAndRemoves)
{
    const QDir pasta(home());
    criarPfx(pasta.filePath("moderno.pfx"), "EMPRESA MODERNA:11222333000181", "", false, 30);
    criarPfx(pasta.filePath("antigo.p12"), "EMPRESA ANTIGA", "segredo", true);
    QFile lixo(pasta.filePath("quebrado.pfx"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not a certificate");
    // Closed here so that the content is on disk before the store reads the folder; until then it
    // could still sit in the write buffer.
    lixo.close();

    QStringList perguntados;
    // The callback stands in for the password question. It notes which file was asked about and
    // gives the same password each time, so the list of names shows afterwards which files could
    // not be opened without asking.
    Pkcs12FolderStore store(home(), [&](const QString& arquivo) {
        perguntados << QFileInfo(arquivo).fileName();
        return QStringLiteral("segredo");
    });
    const QList<CertificadoNfe> lista = store.listar();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nome, "EMPRESA ANTIGA");
    EXPECT_EQ(lista[0].numeroSerie, "1234");
    EXPECT_EQ(lista[1].nome, "EMPRESA MODERNA:11222333000181");
    // Both sides are taken as dates in UTC, the zone in which the certificate's validity is
    // written. Comparing dates leaves out the seconds that pass between making the file and this
    // check.
    EXPECT_EQ(lista[1].validade.date(), QDateTime::currentDateTimeUtc().addDays(30).date());
    // The empty password opens the modern file; only the others ask.
    EXPECT_TRUE(perguntados.contains("antigo.p12"));
    EXPECT_FALSE(perguntados.contains("moderno.pfx"));

    QString erro;
    // A wrong password is an ordinary outcome: the result is empty and the reason comes back
    // through the pointer.
    EXPECT_FALSE(Pkcs12FolderStore::lerArquivo(pasta.filePath("antigo.p12"), "errada", &erro));
    EXPECT_FALSE(erro.isEmpty());

    // Removal goes by the certificate's name, not its file name, and deletes the file behind it. A
    // name that matches nothing returns false.
    EXPECT_TRUE(store.remover("EMPRESA ANTIGA"));
    EXPECT_FALSE(QFile::exists(pasta.filePath("antigo.p12")));
    EXPECT_FALSE(store.remover("NINGUEM"));
}

TEST_F(CertificateStoreTest, FolderComesFromTheSetting)
{
    // The environment variable wins over the built-in folder. It belongs to the whole process, so
    // it is unset again below, both to see the default and to leave nothing behind for later
    // tests.
    qputenv("KORVANE_NFE_CERTIFICADOS", "/tmp/certificados-da-estacao");
    EXPECT_EQ(Pkcs12FolderStore::pastaConfigurada(), "/tmp/certificados-da-estacao");
    qunsetenv("KORVANE_NFE_CERTIFICADOS");
    EXPECT_TRUE(Pkcs12FolderStore::pastaConfigurada().endsWith("certificados"));
}

// ---- The database work -------------------------------------------------

class CompanyRegistryTest : public test::DatabaseTest {
protected:
    // The base class prepares the database first. Then the current company becomes 0001, which the
    // address forms use as the owner of new rows, and an empty driver makes sure that no earlier
    // test answers the dialogs of this one.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        ModalRunner::setDriver({});
    }
    // The order matters. The driver goes first because its lambda refers to locals of a test body
    // that has already ended. The forms are destroyed while the database is still available, and
    // the settings are reset after them because a closing form can write into the settings.
    void TearDown() override
    {
        ModalRunner::setDriver({});
        forms_.clear();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Inserts straight into the table, past all checks of the form. An empty CNPJ or configuration
    // code is stored as NULL. The state registration is not filled in, so tests that edit and save
    // such a company give it ISENTO first.
    void empresa(const QString& codigo, const QString& cnpj = {}, const QString& configuracao = {})
    {
        insert("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_ESTADO, EM_CODIGOCONFURADOR) "
               "values (?, ?, ?, 'SP', ?)",
               {codigo, QStringLiteral("EMPRESA ") + codigo, cnpj.isEmpty() ? QVariant() : QVariant(cnpj),
                configuracao.isEmpty() ? QVariant() : QVariant(configuracao)});
    }
    // Meant for count queries; a NULL result would read as 0 too.
    int contar(const QString& sql) { return scalar(sql).toInt(); }

    // Opens a form with full rights and returns a reference that stays good until TearDown.
    // Several forms can be open at once, and some tests rely on that.
    template <typename Form = TfrmCadEmpresa> Form& abrir()
    {
        auto* form = new Form;
        // The list of forms owns the window. If closing also deleted it, the test could no longer
        // look at the form after close() and the pointer in the list would destroy it a second
        // time.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        form->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        return *form;
    }
    // A new company typed up to the point where it can be saved.
    TfrmCadEmpresa& incluir(const QString& codigo, const QString& uf = QStringLiteral("SP"))
    {
        auto& f = abrir();
        f.TBtnIncluirClick();
        test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), codigo);
        // Typing into the edit does not move the focus, so the exit handler is called by hand. It
        // pads the code, for example "1" to "0001", and fills sharing codes that are still empty.
        f.DBEdCodigoExit();
        test::typeInto(test::control<QLineEdit>(f, "DBEdRazao"), "NOVA EMPRESA");
        // State and state registration are checked at the save. They are set on the dataset
        // directly, with ISENTO as the registration that is accepted both within the country and
        // for a company abroad, state EX.
        f.QuEmpresa->setValue("EM_ESTADO", uf);
        f.QuEmpresa->setValue("EM_INSCESTADUAL", "ISENTO");
        return f;
    }

    // Held as plain widgets so that forms of different classes fit in one list; the virtual
    // destructor of QWidget makes the deletion correct.
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST_F(CompanyRegistryTest, LowestCodeAndCnpjWithOrWithoutLeadingZero)
{
    EXPECT_EQ(CompanyRegistry::menorCodigoEmpresa(), "");
    empresa("0005", "11222333000181");
    empresa("0002", "011444777000161");
    EXPECT_EQ(CompanyRegistry::menorCodigoEmpresa(), "0002");
    // One company is stored with fourteen digits and the other with fifteen. The lookup has to
    // find the first whether or not the zero is typed, so it cannot compare the text as it stands.
    for (const char* digitado : {"011222333000181", "11222333000181", "011444777000161"})
        EXPECT_TRUE(CompanyRegistry::cnpjCadastrado(QString::fromLatin1(digitado))) << digitado;
    EXPECT_FALSE(CompanyRegistry::cnpjCadastrado("034028316000103"));
}

TEST_F(CompanyRegistryTest, ConfigurationLinkFindsCreatesOrExplains)
{
    db::Transaction t;
    // The first call inserts the row and the second returns the key of that same row, so saving a
    // company again does not pile up configuration rows. A blank suffix gives no key but a message
    // to show, and inserts nothing.
    const CompanyRegistry::Vinculo criado = CompanyRegistry::vincularConfiguracao(t, "0003");
    EXPECT_TRUE(criado.mensagem.isEmpty());
    EXPECT_EQ(criado.coRegistro.toInt(), 1);
    const CompanyRegistry::Vinculo achado = CompanyRegistry::vincularConfiguracao(t, "0003");
    EXPECT_EQ(achado.coRegistro.toInt(), 1);
    const CompanyRegistry::Vinculo vazio = CompanyRegistry::vincularConfiguracao(t, "  ");
    EXPECT_FALSE(vazio.coRegistro.isValid());
    EXPECT_TRUE(vazio.mensagem.contains("SUFIXO PARA TABELA DE CONFIGURAÇÃO"));
    t.commit();
    // The four defaults are read as one string. In SQL a NULL in any of them would make the whole
    // result NULL, so this also proves that none was left unset.
    EXPECT_EQ(scalar("select CO_LIMITAOBSITEMREQ || CO_CONSISTECNPJ || CO_PVLOGO || CO_PEDIDO from CODIGOS "
                     "where CECODEMP = '0003'")
                  .toString(),
              "SNN0");
    EXPECT_EQ(contar("select count(*) from CODIGOS"), 1);
    {
        // A transaction that does not commit leaves no configuration row.
        db::Transaction t2;
        // The transaction goes out of scope without a commit, which rolls the row back. The
        // registry must therefore write through the transaction it is handed and not on its own.
        CompanyRegistry::vincularConfiguracao(t2, "0009");
    }
    EXPECT_EQ(contar("select count(*) from CODIGOS"), 1);
}

TEST_F(CompanyRegistryTest, MunicipalitySearchMatchesTheTypedCityLiterally)
{
    // The municipality rows carry no state. The code 35 of this row is also the start of
    // municipality codes such as 3550308, and that is how SP can be given for the city found.
    exec("insert into UF (UF_REGISTRO, UF_UF, UF_CD) values (1, 'SP', '35')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3550308, 'SAO PAULO')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3547809, 'SANTO ANDRE')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3500001, 'VILA 50% D''OESTE')");
    auto contarCidade = [&](const QString& cidade) {
        db::DataSet q(CompanyRegistry::sqlPesquisaMunicipios(cidade));
        q.open();
        return q.recordCount();
    };
    // Lower case finds upper case: "sa" is in SAO PAULO and in SANTO ANDRE, but not in the third
    // name.
    EXPECT_EQ(contarCidade("sa"), 2);
    EXPECT_EQ(contarCidade("%"), 1);  // the literal percent sign only
    // As a wildcard the underscore would match any character and return all three cities; taken
    // literally it matches none.
    EXPECT_EQ(contarCidade("_"), 0);
    EXPECT_EQ(contarCidade("D'OESTE"), 1);
    const auto m = CompanyRegistry::municipioPorNome("sao paulo");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->codigo, 3550308);
    EXPECT_EQ(m->uf, "SP");
    // The lookup by name wants the whole name. Used as a pattern, SAO% would have found SAO PAULO.
    EXPECT_FALSE(CompanyRegistry::municipioPorNome("SAO%"));
}

TEST_F(CompanyRegistryTest, LinksAreFoundWithinTheCompany)
{
    // Companies 0001 and 0002 share the delivery code 000012, so the code alone does not identify
    // an address. A lookup that left the company out could return the wrong one.
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000012', '0001', 'DEPOSITO "
         "1')");
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000012', '0002', 'DEPOSITO "
         "2')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (7, '0002', 'COBRANCA 2')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (40, '0002', 3, "
         "'VENDAS')");
    // The code may be typed short: "12" is padded to "000012" before the search, and the padded
    // form is returned for display.
    const auto da2 = CompanyRegistry::enderecoEntrega("0002", "12");
    ASSERT_TRUE(da2);
    EXPECT_EQ(da2->descricao, "DEPOSITO 2");
    EXPECT_EQ(da2->codigo, "000012");
    EXPECT_FALSE(CompanyRegistry::enderecoEntrega("0003", "12"));
    // Address 7 exists but belongs to company 0002, so the search for 0001 comes back empty.
    EXPECT_FALSE(CompanyRegistry::enderecoCobranca("0001", 7));
    ASSERT_TRUE(CompanyRegistry::enderecoCobranca("0002", 7));
    EXPECT_EQ(CompanyRegistry::enderecoCobranca("0002", 7)->codigo, "000007");
    EXPECT_FALSE(CompanyRegistry::centroCusto("0001", 3));
    ASSERT_TRUE(CompanyRegistry::centroCusto("0002", 3));
    // A cost centre is searched by its code, 3, and the result carries the key of the row, 40. The
    // two differ here on purpose, so that mixing them up would show.
    EXPECT_EQ(CompanyRegistry::centroCusto("0002", 3)->registro, 40);
}

// ---- The form ----------------------------------------------------------

TEST_F(CompanyRegistryTest, NewCompanyDefaultsAndSharingCodes)
{
    // The higher code is inserted first. The sharing codes must default to the lowest code, 0002,
    // and not to the company that happened to be stored first.
    empresa("0005");
    empresa("0002");
    auto& f = abrir();
    // While browsing, the CNPJ cannot be typed over; starting a new company unlocks it.
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdCnpj")->isReadOnly());
    f.TBtnIncluirClick();
    EXPECT_FALSE(test::control<QLineEdit>(f, "DBEdCnpj")->isReadOnly());
    EXPECT_EQ(f.QuEmpresa->value("EM_PORTAENVIO").toInt(), 25);
    EXPECT_EQ(f.QuEmpresa->value("NFE_QTDE_TENTATIVAS").toInt(), 3);
    EXPECT_EQ(f.QuEmpresa->value("EM_CRT").toInt(), 3);
    EXPECT_EQ(f.QuEmpresa->value("EM_CONTABIL").toString(), "C");
    for (const char* c :
         {"EM_FORNECEDORCOD", "EM_CLIENTECOD", "EM_PRODUTOCOD", "EM_RECDESPCOD", "EM_CODIGOCONFURADOR"})
        EXPECT_EQ(f.QuEmpresa->value(c).toString(), "0002") << c;
    EXPECT_TRUE(f.QuEmpresa->value("EM_DEPARTAMENTOCOD").isNull());

    // The typed "5" is padded to 0005 before the search for duplicates; compared as typed it would
    // not match the stored code.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "5");
    f.DBEdCodigoExit();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "x");
    f.DBEdCodigoExit();
    EXPECT_EQ(boxes_->last().text, "Código inválido.");
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "7");
    f.DBEdCodigoExit();
    EXPECT_EQ(test::control<QLineEdit>(f, "DBEdCodigo")->text(), "0007");

    // A sharing code must name a company, unless it is the company's own.
    struct Caso {
        const char* digitado;
        const char* gravado;
        bool recusado;
    };
    // "9" names no company, so the field is emptied and a message shown. "7" is the code of the
    // company being typed, which is accepted although it is not saved yet, and "5" is stored
    // already. "AB" is no number and becomes 0000 without a message.
    for (const Caso& c : {Caso{"9", "", true}, Caso{"7", "0007", false}, Caso{"5", "0005", false},
                          Caso{"AB", "0000", false}}) {
        boxes_->clear();
        test::typeInto(test::control<QLineEdit>(f, "DBEdClienteCod"), c.digitado);
        f.SufixoExit(test::control<QLineEdit>(f, "DBEdClienteCod"), "EM_CLIENTECOD");
        EXPECT_EQ(f.QuEmpresa->value("EM_CLIENTECOD").toString(), c.gravado) << c.digitado;
        // Holds in both directions: a refusal must give exactly this one message, and an accepted
        // code must not. The count is tested first so that last() is not called when no box was
        // shown.
        EXPECT_EQ(boxes_->count() == 1 && boxes_->last().text == "O sufixo deve ser uma empresa válida.",
                  c.recusado)
            << c.digitado;
    }
}

TEST_F(CompanyRegistryTest, CodeExitFillsEmptySharingCodesWhenNoOtherCompanyExists)
{
    auto& f = abrir();
    f.TBtnIncluirClick();
    // With no company on file there is no lowest code to propose, so the sharing codes start out
    // unset. Leaving the code field then fills them with the new company's own code.
    EXPECT_TRUE(f.QuEmpresa->value("EM_CLIENTECOD").isNull());
    test::typeInto(test::control<QLineEdit>(f, "DBEdCodigo"), "3");
    f.DBEdCodigoExit();
    for (const char* c : {"EM_FORNECEDORCOD", "EM_CLIENTECOD", "EM_PRODUTOCOD", "EM_RECDESPCOD"})
        EXPECT_EQ(f.QuEmpresa->value(c).toString(), "0003") << c;
}

TEST_F(CompanyRegistryTest, CnpjIsStoredWithFifteenDigitsAndMasked)
{
    auto& f = incluir("1");
    f.DBEdCnpjEnter();
    // During typing the mask is fifteen plain digits, which leaves room for a CNPJ with or without
    // the leading zero.
    EXPECT_EQ(f.mascaraCnpj(), "!999999999999999;0;_");
    // The two numbers typed here differ in the last check digit: ending in 80 fails the check,
    // ending in 81 passes.
    test::typeInto(test::control<QLineEdit>(f, "DBEdCnpj"), "11222333000180");
    f.DBEdCnpjExit();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Digite Novamente.");
    test::typeInto(test::control<QLineEdit>(f, "DBEdCnpj"), "11222333000181");
    f.DBEdCnpjExit();
    EXPECT_EQ(f.QuEmpresa->value("EM_CNPJ").toString(), "011222333000181");
    // After leaving the field the mask follows the stored length, now fifteen. The leading
    // exclamation mark is part of the mask while editing and is gone once the save has returned
    // the form to browsing.
    EXPECT_EQ(f.mascaraCnpj(), "!999\\.999\\.999\\/9999\\-99;0;_");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("select EM_CNPJ from EMPRESAS where CECODEMP = '0001'").toString(), "011222333000181");
    EXPECT_EQ(f.QuEmpresa->state(), State::Browse);
    EXPECT_EQ(f.mascaraCnpj(), "999\\.999\\.999\\/9999\\-99;0;_");
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdCnpj")->isReadOnly());
}

// The CNPJ in the edit is what a save stores, or the save stops: an invalid
// one typed and never left, or typed over a valid one already taken, is
// refused at the save and nothing is stored.
TEST_F(CompanyRegistryTest, AnInvalidCnpjInTheEditStopsTheSave)
{
    auto& f = incluir("1");
    auto* cnpj = test::control<QLineEdit>(f, "DBEdCnpj");
    f.DBEdCnpjEnter();
    test::typeInto(cnpj, "11222333000180");
    // The exit handler is not called before this save, so the save itself has to check what stands
    // in the edit.
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Digite Novamente.");
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0001'"), 0);
    EXPECT_FALSE(cnpj->isReadOnly());  // still to be typed again

    test::typeInto(cnpj, "11222333000181");
    // The exit handler also reports whether the number was accepted.
    EXPECT_TRUE(f.DBEdCnpjExit());
    EXPECT_EQ(f.QuEmpresa->value("EM_CNPJ").toString(), "011222333000181");
    f.DBEdCnpjEnter();
    // The dataset still holds the valid number taken before. A save that looked at the dataset
    // alone would store that one and drop what the user sees in the edit.
    test::typeInto(cnpj, "11444777000160");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Digite Novamente.");
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0001'"), 0);

    // Valid again, and still without leaving the field: the save takes the number from the edit
    // and pads it to fifteen digits.
    test::typeInto(cnpj, "11444777000161");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("select EM_CNPJ from EMPRESAS where CECODEMP = '0001'").toString(), "011444777000161");
}

TEST_F(CompanyRegistryTest, DuplicateCnpjIsRefusedOnInsertOnly)
{
    // Goes through both stored lengths, since a row with fourteen digits must block the same CNPJ
    // written with fifteen.
    for (const char* existente : {"11222333000181", "011222333000181"}) {
        // The second pass inserts company 0002 again, so the first one has to go. A row 0000, if
        // there is one, is left alone.
        exec("delete from EMPRESAS where CECODEMP <> '0000'");
        empresa("0002", QString::fromLatin1(existente));
        auto& f = incluir("3");
        f.QuEmpresa->setValue("EM_CNPJ", "011222333000181");
        f.BtnGravarClick();
        EXPECT_EQ(boxes_->last().text, "Esta empresa já foi cadastrada.") << existente;
        EXPECT_EQ(f.QuEmpresa->state(), State::Insert);
        EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0003'"), 0);
        // Ends the refused insert; the refusal had left the form in that state so that the user
        // could correct the number.
        f.BtnCancelarClick();
    }
    // Editing the company that holds it is no duplicate.
    auto& f = abrir();
    f.LocalizarRegistro("0002");
    f.TBtnEditarClick();
    f.QuEmpresa->setValue("EM_INSCESTADUAL", "ISENTO");
    f.QuEmpresa->setValue("EM_FANTASIA", "MUDOU");
    // Clears the messages of the refusals above before the edit is saved.
    boxes_->clear();
    f.BtnGravarClick();
    EXPECT_EQ(scalar("select EM_FANTASIA from EMPRESAS where CECODEMP = '0002'").toString(), "MUDOU");
}

TEST_F(CompanyRegistryTest, AbroadNeedsIsentoAndStampSequenceBlocksTheSave)
{
    // EX stands for a company abroad, for which a registration number such as 123 is refused and
    // ISENTO is accepted.
    auto& f = incluir("4", "EX");
    f.QuEmpresa->setValue("EM_INSCESTADUAL", "123");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Inscrição Estadual inválida");
    EXPECT_EQ(f.QuEmpresa->state(), State::Insert);

    f.QuEmpresa->setValue("EM_INSCESTADUAL", "ISENTO");
    // The tests change one value at a time, because a save stops at the first rule broken. After
    // each refusal the same insert goes on, so nothing has to be typed again.
    f.QuEmpresa->setValue("EM_SEQCARIMBO", 6);
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Valor inválido. Informe um numero de 1 a 5");
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0004'"), 0);

    f.QuEmpresa->setValue("EM_SEQCARIMBO", 5);
    // An unset state stops the save with its own message, even with the sequence now at its
    // highest accepted value.
    f.QuEmpresa->setValue("EM_ESTADO", QVariant());
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Estado não Preenchido.");
    f.QuEmpresa->setValue("EM_ESTADO", "EX");
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0004' and EM_ESTADO = 'EX'"), 1);
}

TEST_F(CompanyRegistryTest, SaveCreatesAndLinksTheConfigurationRow)
{
    auto& f = incluir("6");
    f.QuEmpresa->setValue("EM_CODIGOCONFURADOR", "0006");
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from CODIGOS where CECODEMP = '0006'"), 1);
    // The configuration row is created during the save and gets its key there. A difference of
    // zero means that the company row holds that same key.
    EXPECT_EQ(
        scalar("select E.CO_REGISTRO - C.CO_REGISTRO from EMPRESAS E join CODIGOS C on C.CECODEMP = '0006' "
               "where E.CECODEMP = '0006'")
            .toInt(),
        0);
    EXPECT_EQ(scalar("select CO_INTEGRAR_FISCAL from CODIGOS where CECODEMP = '0006'").toString(), "N");

    // A blank configuration company is explained and the company still saved.
    auto& g = incluir("8");
    // Without a configuration code there is no row to link, so the company is stored with key 0.
    // The table keeps the single row made for the first company.
    g.QuEmpresa->setValue("EM_CODIGOCONFURADOR", QVariant());
    g.BtnGravarClick();
    EXPECT_TRUE(boxes_->last().text.contains("SUFIXO PARA TABELA DE CONFIGURAÇÃO"));
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0008' and CO_REGISTRO = 0"), 1);
    EXPECT_EQ(contar("select count(*) from CODIGOS"), 1);
}

TEST_F(CompanyRegistryTest, StateRegistrationListIsPreparedOnceAndDroppedByCancel)
{
    // The list gets one row for each state on file, so two states make the two rows counted below.
    exec("insert into UF (UF_REGISTRO, UF_UF) values (1, 'SP')");
    exec("insert into UF (UF_REGISTRO, UF_UF) values (2, 'RJ')");
    auto& f = incluir("9");
    int aberturas = 0;
    // The driver runs in place of the user and its return value stands for the dialog's result.
    // The cast relies on this being the one dialog the test opens.
    ModalRunner::setDriver([&](QDialog& d) {
        ++aberturas;
        auto& dialogo = static_cast<TFrmCadInscricaoEstadual&>(d);
        dialogo.cdsInscricoes->locate("EM_UF", "SP");
        test::typeInto(dialogo.EdInscricao, "110042490114");
        dialogo.BtnOkClick();
        return d.result();
    });
    f.BtnInscricoesClick();
    EXPECT_EQ(contar("select count(*) from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = '0009'"), 2);
    EXPECT_EQ(f.QuEmpresa->value("EM_INSCESTADUAL").toString(), "110042490114");
    // Opening the list again must reuse the prepared rows. The dialog does open a second time, but
    // the count stays at two.
    f.BtnInscricoesClick();
    EXPECT_EQ(aberturas, 2);
    EXPECT_EQ(contar("select count(*) from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = '0009'"), 2);
    // A state with no registration in the list gives an empty one.
    test::control<QComboBox>(f, "DBCoBoEstado")->setCurrentText("RJ");
    EXPECT_EQ(f.QuEmpresa->value("EM_INSCESTADUAL").toString(), "");

    // The rows are in the table while the company itself is still unsaved. Cancelling therefore
    // has to delete them, or they would belong to a company that was never stored.
    f.BtnCancelarClick();
    EXPECT_EQ(contar("select count(*) from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = '0009'"), 0);
    EXPECT_TRUE(f.QuEmpresa->isEmpty());
}

// Makes a JPEG of an exact size by adding zero bytes after a real picture; decoders stop at the
// end marker and still read it. The size asked for must be at least that of the encoded picture,
// because nothing is cut off.
QByteArray jpegDeTamanho(int bytes)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG");
    dados.append(QByteArray(bytes - dados.size(), '\0'));
    return dados;
}

TEST_F(CompanyRegistryTest, LogoUpToFiftyKilobytesAndNoMetafiles)
{
    auto& f = incluir("1");
    const QDir pasta(home());
    struct Caso {
        const char* nome;
        int bytes;
        bool guardado;
    };
    // The limit itself is allowed: 50 * 1024 = 51,200 bytes is kept and 52,224 is refused. The
    // accepted file comes last because the metafile check below needs its logo still in the field.
    for (const Caso& c : {Caso{"grande.jpg", 51 * 1024, false}, Caso{"limite.jpg", 50 * 1024, true}}) {
        QFile arq(pasta.filePath(c.nome));
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.write(jpegDeTamanho(c.bytes));
        arq.close();
        // Emptied before each load, so a size of 0 afterwards shows that the refused file was not
        // stored.
        f.QuEmpresa->setValue("EM_IMAGEM", QVariant());
        boxes_->clear();
        f.setArquivoImagem(arq.fileName());
        f.BtnCarregarLogoClick();
        EXPECT_EQ(f.QuEmpresa->value("EM_IMAGEM").toByteArray().size(), c.guardado ? c.bytes : 0) << c.nome;
        EXPECT_EQ(boxes_->count(), c.guardado ? 0 : 1) << c.nome;
    }
    EXPECT_EQ(boxes_->count(), 0);
    QFile emf(pasta.filePath("logo.emf"));
    ASSERT_TRUE(emf.open(QIODevice::WriteOnly));
    // The bytes are no metafile in spite of the file name. Loading fails with a message, and the
    // logo of 51,200 bytes from the loop stays in place.
    emf.write(QByteArray(200, '\1'));
    emf.close();
    f.setArquivoImagem(emf.fileName());
    f.BtnCarregarLogoClick();
    EXPECT_TRUE(boxes_->last().text.contains("EMF/WMF"));
    EXPECT_EQ(f.QuEmpresa->value("EM_IMAGEM").toByteArray().size(), 50 * 1024);
}

// A logo or banner chosen as an EMF is drawn and kept as its picture (the
// blob holds bitmaps and JPEGs); a WMF is refused, naming the kind.
TEST_F(CompanyRegistryTest, AMetafileLogoOrBannerIsKeptAsItsPicture)
{
    auto& f = incluir("1");
    const QDir pasta(home());
    for (const auto& [nome, bytes] : {std::pair{"logo.emf", test::emfVermelho()}}) {
        QFile arq(pasta.filePath(nome));
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.write(bytes);
        arq.close();
        f.QuEmpresa->setValue("EM_IMAGEM", QVariant());
        boxes_->clear();
        f.setArquivoImagem(arq.fileName());
        f.BtnCarregarLogoClick();
        EXPECT_EQ(boxes_->count(), 0) << nome;
        const QByteArray guardado = f.QuEmpresa->value("EM_IMAGEM").toByteArray();
        // The field takes the drawn picture as JPEG and not the bytes of the metafile.
        EXPECT_EQ(pictureFormat(guardado), PictureFormat::Jpeg) << nome;
        const QImage img = QImage::fromData(guardado);
        ASSERT_FALSE(img.isNull()) << nome;
        // JPEG loses a little colour, so the middle pixel is compared with margins and not with
        // exact red.
        const QColor meio = img.pixelColor(img.width() / 2, img.height() / 2);
        EXPECT_GT(meio.red(), 200) << nome;
        EXPECT_LT(meio.green(), 60) << nome;
        // The banner is loaded from the same chosen file; logo and banner share that one path.
        f.BtnCarregarBannerClick();
        EXPECT_EQ(boxes_->count(), 0) << nome;
        ASSERT_FALSE(f.banner().isNull()) << nome;
        EXPECT_GT(f.banner().pixelColor(f.banner().width() / 2, f.banner().height() / 2).red(), 200) << nome;
    }
    QFile wmf(pasta.filePath("logo.wmf"));
    ASSERT_TRUE(wmf.open(QIODevice::WriteOnly));
    wmf.write(test::wmfVermelho());
    wmf.close();
    // Remembered so that the end of the test can show that a refused file neither replaces nor
    // clears the logo.
    const QByteArray antes = f.QuEmpresa->value("EM_IMAGEM").toByteArray();
    boxes_->clear();
    f.setArquivoImagem(wmf.fileName());
    f.BtnCarregarLogoClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_TRUE(boxes_->last().text.contains("EMF/WMF"));
    EXPECT_EQ(f.QuEmpresa->value("EM_IMAGEM").toByteArray(), antes) << "the logo stays as it was";
}

TEST_F(CompanyRegistryTest, BannerAboveOneMegabyteIsRefusedAndAJpegIsStored)
{
    auto& f = incluir("1");
    const QDir pasta(home());
    // Noise compresses poorly, so these 2,560,000 pixels give a PNG well above the limit of
    // 1024Kb. A plain picture of the same size would shrink far below it.
    QImage ruido(1600, 1600, QImage::Format_RGB32);
    quint32 semente = 12345;
    for (int y = 0; y < ruido.height(); ++y)
        for (int x = 0; x < ruido.width(); ++x) {
            // Unsigned arithmetic wraps on overflow by definition, and the start value is fixed,
            // so each run produces the same picture.
            semente = semente * 1103515245u + 12345u;
            ruido.setPixel(x, y, semente);
        }
    ASSERT_TRUE(ruido.save(pasta.filePath("ruido.png")));
    f.setArquivoImagem(pasta.filePath("ruido.png"));
    f.BtnCarregarBannerClick();
    EXPECT_EQ(boxes_->last().text, "O tamanho do Banner é maior que 1024Kb.");
    EXPECT_TRUE(f.banner().isNull());

    // Even at four bytes a pixel this bitmap takes 532,608 bytes, which is under the limit.
    QImage pequeno(876, 152, QImage::Format_RGB32);
    pequeno.fill(Qt::blue);
    ASSERT_TRUE(pequeno.save(pasta.filePath("banner.bmp")));
    f.setArquivoImagem(pasta.filePath("banner.bmp"));
    f.BtnCarregarBannerClick();
    ASSERT_FALSE(f.banner().isNull());
    f.BtnGravarClick();
    const QByteArray gravado = scalar("select EM_BANNER from EMPRESAS where CECODEMP = '0001'").toByteArray();
    // FF D8 is how a JPEG begins, so the chosen bitmap was converted before it was stored.
    EXPECT_TRUE(gravado.startsWith("\xFF\xD8"));
    // The picture is audited with the rest of the row, in hex.
    EXPECT_TRUE(
        scalar("select VALOR_NOVO from CAMPLOG where CAMPO = 'EM_BANNER'").toString().startsWith("ffd8"));
}

TEST_F(CompanyRegistryTest, ClosingHandsTheShownCompanysAccountingChoiceToTheWorkstation)
{
    empresa("0002", "11222333000181");
    exec("update EMPRESAS set EM_CONTABIL = 'O' where CECODEMP = '0002'");
    // Starts from the other value, so that finding O afterwards can come from nowhere but the
    // closed form.
    configuracaoEmpresa().EM_CONTABIL = "C";
    auto& f = abrir();
    f.LocalizarRegistro("0002");
    // Closing is what hands the value over. The form object itself lives on, because abrir()
    // turned deletion on close off.
    f.close();
    EXPECT_EQ(configuracaoEmpresa().EM_CONTABIL, "O");

    exec("update EMPRESAS set EM_CONTABIL = NULL where CECODEMP = '0002'");
    auto& g = abrir();
    g.LocalizarRegistro("0002");
    g.close();
    EXPECT_EQ(configuracaoEmpresa().EM_CONTABIL, "O");  // a blank choice changes nothing
}

TEST_F(CompanyRegistryTest, DivisionsAreNumberedAndSavedWithTheCompany)
{
    auto& f = incluir("2");
    // Each opening of the dialog takes the next description, so the list must hold as many as
    // there are clicks on include.
    QStringList descricoes{"LOJA", "FABRICA"};
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = static_cast<TfrmDivisao&>(d);
        test::typeInto(dialogo.DBEdDescricao, descricoes.takeFirst());
        dialogo.BtnGravarClick();
        return d.result();
    });
    f.ferramentasDivisao()->bbIncluirClick();
    f.ferramentasDivisao()->bbIncluirClick();
    ASSERT_EQ(f.cdsDivisao->recordCount(), 2);
    // The divisions wait in the form's dataset until the company is saved, so the table is still
    // empty here.
    EXPECT_EQ(contar("select count(*) from DIVISAO"), 0);
    f.BtnGravarClick();
    // Number and description are joined, giving "1LOJA" for the first. The inner query sorts the
    // rows so that the joined list has a fixed order.
    EXPECT_EQ(scalar("select list(DV_REGISTRO || DV_DESCRICAO, ',') from (select * from DIVISAO "
                     "where CECODEMP = '0002' order by DV_REGISTRO)")
                  .toString(),
              "1LOJA,2FABRICA");
    EXPECT_EQ(CompanyRegistry::proximaDivisao("0002"), 3);
}

TEST_F(CompanyRegistryTest, ADivisionUsedByStockMovementsIsNotDeleted)
{
    empresa("0002");
    exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0002', 1, 'LOJA')");
    exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0002', 2, 'VAZIA')");
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO) values (1, '0002', '000001', 'P')");
    // The stock posting is what makes the first division undeletable; it needs the product
    // inserted above.
    test::lancarEstoque(db(), "0002", 1, 1, 1, "E", "2024-01-01", 10);
    auto& f = abrir();
    f.LocalizarRegistro("0002");
    f.TBtnEditarClick();
    f.QuEmpresa->setValue("EM_INSCESTADUAL", "ISENTO");
    // The answer has to be set before the click, since the question is asked and answered inside
    // it.
    boxes_->reply(MessageButton::Yes);
    f.cdsDivisao->first();
    f.ferramentasDivisao()->bbExcluirClick();
    EXPECT_TRUE(boxes_->last().text.startsWith("Registro não pode ser excluído."));
    EXPECT_EQ(f.cdsDivisao->recordCount(), 2);
    f.cdsDivisao->last();
    boxes_->reply(MessageButton::Yes);
    f.ferramentasDivisao()->bbExcluirClick();
    EXPECT_EQ(f.cdsDivisao->recordCount(), 1);
    // Deleting took the row out of the dataset; the save carries that to the table.
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from DIVISAO where CECODEMP = '0002'"), 1);
}

TEST_F(CompanyRegistryTest, CertificateChoiceOkRemoveAndExit)
{
    const QDir pasta(home());
    criarPfx(pasta.filePath("a1.pfx"), "EMPRESA TESTE", "", false, 10);
    auto& f = incluir("3");
    // The form receives a function that makes a store, not a store, so the test can point it at
    // its own folder in place of the configured one.
    f.setRepositorioCertificados([&] { return std::make_unique<Pkcs12FolderStore>(home()); });
    // Captured by reference, so one driver plays three users: 0 takes the certificate, 1 removes
    // it and 2 leaves the dialog.
    int resposta = 0;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = static_cast<TfrmCertificado&>(d);
        dialogo.LbCertificados->setCurrentRow(0);
        if (resposta == 0)
            dialogo.LbCertificadosDblClick();
        else if (resposta == 1)
            dialogo.BtnRemoverClick();
        else
            dialogo.BtnSair->click();
        return d.result();
    });

    // Exit: no name, the row stays inserting.
    resposta = 2;
    f.ferramentasCertificado()->bbIncluirClick();
    EXPECT_EQ(f.cdsCertificado->state(), State::Insert);
    EXPECT_EQ(boxes_->count(), 0);
    // Leaving the dialog keeps the new row open, so it is cancelled before the next include starts
    // another one.
    f.cdsCertificado->cancel();

    // OK: the name and validity are taken and the row posted.
    resposta = 0;
    f.ferramentasCertificado()->bbIncluirClick();
    EXPECT_EQ(f.cdsCertificado->state(), State::Browse);
    EXPECT_EQ(f.cdsCertificado->value("CERTIFICADO").toString(), "EMPRESA TESTE");
    EXPECT_EQ(f.cdsCertificado->value("DATA_VALIDADE").toDateTime().date(),
              QDateTime::currentDateTimeUtc().addDays(10).date());
    EXPECT_EQ(test::control<QPlainTextEdit>(f, "MmCertificado")->toPlainText(), "EMPRESA TESTE");

    // Remove: asks, removes the file, and says so.
    resposta = 1;
    // Answering No keeps the file, and the row being inserted is cancelled as after leaving the
    // dialog.
    boxes_->reply(MessageButton::No);
    f.ferramentasCertificado()->bbIncluirClick();
    EXPECT_TRUE(QFile::exists(pasta.filePath("a1.pfx")));
    f.cdsCertificado->cancel();
    boxes_->reply(MessageButton::Yes);
    f.ferramentasCertificado()->bbIncluirClick();
    EXPECT_FALSE(QFile::exists(pasta.filePath("a1.pfx")));
    EXPECT_EQ(boxes_->last().text, "Certificado removido.");
    f.cdsCertificado->cancel();

    // The row posted by the OK step is still pending and is stored now, although its file has been
    // removed since. Name and validity were copied into the row, so it does not depend on the
    // file.
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from CERTIFICADOS_NFE where CECODEMP = '0003' and "
                     "cast(CERTIFICADO as varchar(100)) = 'EMPRESA TESTE'"),
              1);
}

TEST_F(CompanyRegistryTest, RemovingACertificateNeedsTheDeleteRight)
{
    const QDir pasta(home());
    criarPfx(pasta.filePath("a1.pfx"), "EMPRESA TESTE", "", false);
    auto& f = incluir("3");
    // These rights replace the full set given by abrir(). Excluir is the one not granted, and the
    // removal must stop there before the file is touched.
    users::Rights r;
    r.Incluir = r.Editar = r.Localizar = true;
    f.setDireitos(r);
    f.setRepositorioCertificados([&] { return std::make_unique<Pkcs12FolderStore>(home()); });
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = static_cast<TfrmCertificado&>(d);
        dialogo.LbCertificados->setCurrentRow(0);
        dialogo.BtnRemoverClick();
        return d.result();
    });
    f.ferramentasCertificado()->bbIncluirClick();
    EXPECT_TRUE(QFile::exists(pasta.filePath("a1.pfx")));
    EXPECT_TRUE(boxes_->last().text.contains("permissão"));
}

TEST_F(CompanyRegistryTest, SimplesFieldsOnlyForTaxKindFour)
{
    auto& f = incluir("1");
    // The kind of transmission is chosen first because the tax kinds are shown or hidden by it.
    test::control<QRadioButton>(f, "RgTipoTransmissao_1")->click();
    test::control<QRadioButton>(f, "RgTipoTributacao_4")->click();
    EXPECT_EQ(f.QuEmpresa->value("EM_TIPOTRIB").toInt(), 4);
    EXPECT_TRUE(test::control<QDateEdit>(f, "DtAdesaoSN")->isEnabled());
    EXPECT_TRUE(test::control<QLineEdit>(f, "DBEdAlqIssSN")->isEnabled());
    f.QuEmpresa->setValue("EM_ALQISSSN", 2.5);
    f.QuEmpresa->setValue("EM_DTADESAOSN", QDateTime(QDate(2020, 1, 1), {}));
    // Leaving tax kind 4 does more than disable the fields: the rate goes back to 0 and the date
    // to unset, so no Simples data stays behind on a company that is no longer of that kind.
    test::control<QRadioButton>(f, "RgTipoTributacao_2")->click();
    EXPECT_FALSE(test::control<QDateEdit>(f, "DtAdesaoSN")->isEnabled());
    EXPECT_FALSE(test::control<QLineEdit>(f, "DBEdAlqIssSN")->isEnabled());
    EXPECT_EQ(f.QuEmpresa->value("EM_ALQISSSN").toDouble(), 0.0);
    EXPECT_TRUE(f.QuEmpresa->value("EM_DTADESAOSN").isNull());
    // Certificate transmission hides the tax kinds and offers the special regime.
    test::control<QRadioButton>(f, "RgTipoTransmissao_2")->click();
    f.TipoTransmissaoChange();
    EXPECT_TRUE(test::control<QGroupBox>(f, "RgTipoTributacao")->isHidden());
    EXPECT_FALSE(test::control<QGroupBox>(f, "RgRegimeEspecial")->isHidden());
    EXPECT_TRUE(test::control<QCheckBox>(f, "CkIncentivador")->isEnabled());
}

TEST_F(CompanyRegistryTest, AFailedSaveWritesNothingAnywhere)
{
    ModalRunner::setDriver([&](QDialog& d) {
        auto& dialogo = static_cast<TfrmDivisao&>(d);
        test::typeInto(dialogo.DBEdDescricao, "LOJA");
        dialogo.BtnGravarClick();
        return d.result();
    });
    auto& f = incluir("5");
    f.QuEmpresa->setValue("EM_CODIGOCONFURADOR", "0005");
    f.ferramentasDivisao()->bbIncluirClick();
    // A value the column cannot hold makes the company's own insert fail
    // after the configuration row and the division were written.
    f.QuEmpresa->setValue("EM_CEP", "123456789012345");
    f.BtnGravarClick();
    EXPECT_TRUE(boxes_->last().text.startsWith("Não foi possível Gravar este registro no momento.\n"))
        << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("O campo EM_CEP aceita no máximo"));
    // The form stays in insert state with its values, which lets the same save be tried again
    // after a correction.
    EXPECT_EQ(f.QuEmpresa->state(), State::Insert);
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0005'"), 0);
    EXPECT_EQ(contar("select count(*) from CODIGOS"), 0);
    EXPECT_EQ(contar("select count(*) from DIVISAO"), 0);
    // The division was written and then rolled back. It must still count as pending, or the second
    // save would skip it and the company would be stored without it.
    EXPECT_TRUE(f.cdsDivisao->updatesPending());

    // Corrected, the same save writes all of it.
    f.QuEmpresa->setValue("EM_CEP", "01001000");
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0005'"), 1);
    EXPECT_EQ(contar("select count(*) from CODIGOS where CECODEMP = '0005'"), 1);
    EXPECT_EQ(contar("select count(*) from DIVISAO where CECODEMP = '0005'"), 1);
}

TEST_F(CompanyRegistryTest, ACertificateTheDatabaseRefusesKeepsTheListPending)
{
    auto& f = incluir("5");
    f.QuEmpresa->setValue("EM_CODIGOCONFURADOR", "0005");
    // The exception has to exist before the trigger that names it. The trigger refuses a single
    // serial number, so correcting that number is enough for the next save to pass.
    exec("create exception E_CERTIFICADO_RECUSADO 'certificado recusado'");
    exec("create trigger T_CERTIFICADO_RECUSADO for CERTIFICADOS_NFE before insert as begin "
         "if (new.NUMEROSERIE = 'RECUSADO') then exception E_CERTIFICADO_RECUSADO; end");
    f.cdsCertificado->insert();
    f.cdsCertificado->setValue("CERTIFICADO", "EMPRESA TESTE");
    f.cdsCertificado->setValue("NUMEROSERIE", "RECUSADO");
    f.cdsCertificado->post();
    f.BtnGravarClick();
    // Here the message is the general sentence alone, while a value too long for its column adds
    // the reason on further lines.
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(contar("select count(*) from EMPRESAS where CECODEMP = '0005'"), 0);
    EXPECT_EQ(contar("select count(*) from CODIGOS"), 0);
    ASSERT_EQ(f.cdsCertificado->recordCount(), 1);
    // The refused row must stay marked as unsaved, as the edit below changes it and the next save
    // has to insert it.
    EXPECT_TRUE(f.cdsCertificado->updatesPending());
    f.cdsCertificado->edit();
    f.cdsCertificado->setValue("NUMEROSERIE", "1234");
    f.cdsCertificado->post();
    f.BtnGravarClick();
    EXPECT_EQ(
        contar("select count(*) from CERTIFICADOS_NFE where CECODEMP = '0005' and NUMEROSERIE = '1234'"), 1);
}

TEST_F(CompanyRegistryTest, DeliveryAddressAndCostCentreOfAnotherCompanyAreNotLinked)
{
    empresa("0002");
    // The row of the other company has the same code and is inserted first, so a search without
    // the company would be likely to meet it first.
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000012', '0009', 'ALHEIO')");
    exec("insert into EMP_EDENTREGA (EG_CODIGO, CECODEMP, EG_APELIDO) values ('000012', '0002', 'PROPRIO')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (50, '0009', 1, "
         "'ALHEIO')");
    auto& f = abrir();
    f.LocalizarRegistro("0002");
    f.TBtnEditarClick();
    f.QuEmpresa->setValue("EM_INSCESTADUAL", "ISENTO");
    test::typeInto(test::control<QLineEdit>(f, "EdEndEntrega"), "12");
    f.EdEndEntregaExit();
    EXPECT_EQ(test::control<QLabel>(f, "LbEndEntrega")->text(), "PROPRIO");
    // Cost centre 1 exists for company 0009 only, so the link of this company stays unset.
    test::typeInto(test::control<QLineEdit>(f, "EdCentroCusto"), "1");
    f.EdCentroCustoExit();
    EXPECT_TRUE(f.QuEmpresa->value("DE_REGISTRO").isNull());
    f.BtnGravarClick();
    // The company stores the key of the address and not its code. Both addresses have the code
    // 000012, so the name is compared to tell which one was linked.
    EXPECT_EQ(
        scalar("select D.EG_APELIDO from EMPRESAS E join EMP_EDENTREGA D on D.EG_REGISTRO = E.EG_REGISTRO "
               "where E.CECODEMP = '0002'")
            .toString(),
        "PROPRIO");
}

TEST_F(CompanyRegistryTest, DeliveryAddressCodesStartAtZeroAndADuplicateGetsTheNext)
{
    auto& f = abrir<TfrmEmpEdEntrega>();
    f.TBtnIncluirClick();
    // With no address on file the numbering starts at 0, and the next include proposes 1.
    EXPECT_EQ(f.QuEndEntrega->value("EG_CODIGO").toString(), "000000");
    test::typeInto(test::control<QLineEdit>(f, "DBEdApelido"), "MATRIZ");
    f.BtnGravarClick();
    // The company code comes from the current company in the settings; the test does not type it.
    EXPECT_EQ(scalar("select CECODEMP || EG_CODIGO || EG_APELIDO from EMP_EDENTREGA").toString(),
              "0001000000MATRIZ");
    EXPECT_EQ(f.QuEndEntrega->value("EG_APELIDO").toString(), "MATRIZ");

    f.TBtnIncluirClick();
    EXPECT_EQ(f.QuEndEntrega->value("EG_CODIGO").toString(), "000001");
    // Puts back a code that is already taken, as happens when two users add addresses at the same
    // time. The save refuses it and proposes the next free code, and a second click then stores
    // the row.
    f.QuEndEntrega->setValue("EG_CODIGO", "000000");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(f.QuEndEntrega->value("EG_CODIGO").toString(), "000001");
    f.BtnGravarClick();
    EXPECT_EQ(contar("select count(*) from EMP_EDENTREGA where CECODEMP = '0001'"), 2);
}

TEST_F(CompanyRegistryTest, EditingACollectionAddressKeepsItsCompany)
{
    exec("insert into UF (UF_REGISTRO, UF_UF) values (1, 'SP')");
    exec("insert into EMP_COBRANCA (EC_REGISTRO, CECODEMP, EC_APELIDO) values (4, '0009', 'ANTIGO')");
    auto& f = abrir<TfrmEndCobranca>();
    f.TBtnIncluirClick();
    // The key is counted over all companies: the highest one, 4, belongs to company 0009, so the
    // new one is 5.
    EXPECT_EQ(f.QuEndCobranca->value("EC_REGISTRO").toInt(), 5);  // the first would be 1
    test::typeInto(test::control<QLineEdit>(f, "DBEdApelido"), "NOVO");
    auto* uf = test::control<QComboBox>(f, "DBCoBoEstado");
    uf->setCurrentIndex(1);
    f.EstadoChange();
    f.BtnGravarClick();
    // Company 0001 followed by the state's key 1 reads "00011"; the address stores the key of the
    // state and not its letters.
    EXPECT_EQ(scalar("select CECODEMP || UF_REGISTRO from EMP_COBRANCA where EC_REGISTRO = 5").toString(),
              "00011");

    // An address of another company, opened and edited here, stays that company's.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0009");
    auto& g = abrir<TfrmEndCobranca>();
    g.LocalizarRegistro(4);
    // The current company is switched back after the address was found. A save that wrote the
    // current company into the row would now move the address to 0001.
    configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
    g.TBtnEditarClick();
    test::typeInto(test::control<QLineEdit>(g, "DBEdApelido"), "ALTERADO");
    g.BtnGravarClick();
    EXPECT_EQ(scalar("select CECODEMP || EC_APELIDO from EMP_COBRANCA where EC_REGISTRO = 4").toString(),
              "0009ALTERADO");
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

TEST_F(CompanyRegistryTest, TheAccountingSystemAndCrtShowTheirNamesAndStoreTheirCodes)
{
    empresa("0002");
    exec("update EMPRESAS set EM_CONTABIL = 'O', EM_CRT = 1, EM_INSCESTADUAL = 'ISENTO' where CECODEMP = "
         "'0002'");
    auto& f = abrir();
    auto* contabil = test::control<QComboBox>(f, "DBCoBoContabil");
    ASSERT_EQ(contabil->count(), 2);
    EXPECT_EQ(contabil->itemText(0), "Korvane");
    EXPECT_EQ(contabil->itemText(1), "Outros");
    // The number at the end of each button's name is the code stored in EM_CRT, which is why the
    // row with code 1 shows RgCrt_1 checked further down.
    const std::pair<const char*, const char*> crt[] = {
        {"RgCrt_1", "Simples Nacional"},
        {"RgCrt_2", "Simples Nacional - Excesso sublimite de receita bruta"},
        {"RgCrt_3", "Regime Normal"}};
    for (const auto& [nome, texto] : crt)
        EXPECT_EQ(test::control<QRadioButton>(f, nome)->text(), QString::fromUtf8(texto)) << nome;
    const std::pair<const char*, const char*> legendas[] = {{"lbDBCoBoContabil", " Sistema Contábil "},
                                                            {"lbDBEdTituloRelatorio", "Cabeçalho Relatório"}};
    for (const auto& [nome, texto] : legendas)
        EXPECT_EQ(test::control<QLabel>(f, nome)->text(), QString::fromUtf8(texto)) << nome;
    const std::pair<const char*, const char*> caixas[] = {
        {"CkFornecedorAut", "Código do Fornecedor Automático"},
        {"CkClienteAut", "Código do Cliente Automático"},
        {"CkAutenticacao", "Servidor de Email requer Autenticação."}};
    for (const auto& [nome, texto] : caixas)
        EXPECT_EQ(test::control<QCheckBox>(f, nome)->text(), QString::fromUtf8(texto)) << nome;

    f.LocalizarRegistro(QStringLiteral("0002"));
    EXPECT_EQ(contabil->currentText(), "Outros");
    EXPECT_TRUE(test::control<QRadioButton>(f, "RgCrt_1")->isChecked());
    // Chosen while browsing, nothing changes.
    contabil->setCurrentIndex(0);
    // Changing the index from code does not emit activated, which Qt sends for a choice made by
    // the user. The signal is emitted by hand so that the form's handler runs.
    emit contabil->activated(0);
    // Outside editing the handler puts the combo back to the stored value, so the screen does not
    // show a choice that was not taken.
    EXPECT_EQ(contabil->currentText(), "Outros");
    f.TBtnEditarClick();
    contabil->setCurrentIndex(0);
    emit contabil->activated(0);
    // The entries stand for codes: the first stores C and the second O.
    EXPECT_EQ(f.QuEmpresa->value("EM_CONTABIL").toString(), "C");
    contabil->setCurrentIndex(1);
    emit contabil->activated(1);
    f.BtnGravarClick();
    EXPECT_EQ(scalar("select EM_CONTABIL from EMPRESAS where CECODEMP = '0002'").toString(), "O");

    // The links' descriptions have room for their text.
    for (const char* nome : {"LbEndEntrega", "LbEndCobranca", "LbCentroCusto", "LbCarimbo", "LbReceita1"})
        EXPECT_GE(test::control<QLabel>(f, nome)->minimumWidth(), 200) << nome;
}

}  // namespace
}  // namespace kv::registries
