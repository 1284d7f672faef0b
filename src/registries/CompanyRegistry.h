#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db

namespace kv::registries {

// The database work of the company registry (EMPRESAS) and its satellites:
// the configuration link, the state-registration list, the divisions, the
// delivery and collection addresses and the cost centre the company names.
// Every typed value goes in as a bound parameter; nothing here shows a box.
class CompanyRegistry {
public:
    // The company's query: the one row whose CECODEMP is :Data1, with every
    // column the form writes (the read-only ones are selected, never written).
    static db::DataSet* criarQuEmpresa(QObject* parent);
    static QStringList colunasGravadas();
    // The company's divisions (DIVISAO) and NF-e certificates
    // (CERTIFICADOS_NFE), cached until the company is saved: :Empresa.
    static db::DataSet* criarQuDivisoes(QObject* parent);
    static db::DataSet* criarQuCertificados(QObject* parent);

    // The lowest company code other than "0000"; empty when there is none.
    static QString menorCodigoEmpresa();
    static bool empresaExiste(const QString& codigo);
    // Whether a company other than none has that CNPJ (stored with or
    // without its leading zero); compared in code.
    static bool cnpjCadastrado(const QString& cnpjDoFormulario);

    // CO_REGISTRO of the configuration row owned by that company; none when
    // it has no row.
    static std::optional<int> configuracaoDe(const QString& empresaConfiguracao);
    // Appends the configuration row of a company with the defaults a new
    // configuration starts from, inside the caller's transaction; returns its key.
    static int criarConfiguracao(db::Transaction& transaction, const QString& empresaConfiguracao);

    // What linking a company to its configuration did.
    struct Vinculo {
        QVariant coRegistro;  // the key the company takes (unchanged when invalid)
        QString mensagem;     // shown in the plain dialog when not empty
    };
    // Finds the configuration row of the company's configuration company or
    // creates it, inside the company's transaction. A failure to create or to
    // look up is reported in the message, not raised; the save goes on.
    static Vinculo vincularConfiguracao(db::Transaction& transaction, const QString& empresaConfiguracao);

    // The state-registration list: whether the company has rows, the
    // preparing (inserindo 'S') or dropping ('N') procedure, the company's
    // registration in a state (empty when there is none).
    static bool temInscricoes(const QString& empresa);
    static void prepararInscricoes(const QString& empresa, bool inserindo);
    static QString inscricaoDoEstado(const QString& empresa, const QString& uf);

    // The next division number of the company: above every number saved and
    // every number the pending list holds.
    static int proximaDivisao(const QString& empresa, const db::DataSet* pendentes = nullptr);
    // Whether a stock movement of the company carries the division.
    static bool divisaoMovimentada(const QString& empresa, int divisao);

    // A linked row as the form shows it: key, code and description.
    struct Ligacao {
        int registro = 0;
        QString codigo;
        QString descricao;
    };
    // Delivery address of the company by its code ("12" is "000012"), or by key.
    static std::optional<Ligacao> enderecoEntrega(const QString& empresa, const QString& codigo);
    static std::optional<Ligacao> enderecoEntregaPorRegistro(int registro);
    // Collection address of the company by its key.
    static std::optional<Ligacao> enderecoCobranca(const QString& empresa, int registro);
    // Cost centre of the cost-centre company by its code or by key.
    static std::optional<Ligacao> centroCusto(const QString& empresaCentros, int codigo);
    static std::optional<Ligacao> centroCustoPorRegistro(int registro);

    // Revenue codes of the revenue/expense registry company: by group and
    // item (code "ggg" + "iii", description RE_DESC1), or by key.
    static std::optional<Ligacao> receita(const QString& empresaReceitas, int grupo, int item);
    static std::optional<Ligacao> receitaPorRegistro(int registro);
    // The title of an invoice stamp (empty when there is none).
    static QString tituloCarimbo(int registro);

    // The search statement of the municipalities (code above 100) whose name
    // contains the text. The search rebuilds its statements from this text,
    // so the pattern is inlined through the quoting helper, with its
    // wildcards escaped: a typed "%" or "_" matches itself.
    static QString sqlPesquisaMunicipios(const QString& cidade);
    // The single municipality named exactly so (upper case); none when there
    // is none or more than one.
    struct Municipio {
        int codigo = 0;
        QString descricao;
        QString uf;
    };
    static std::optional<Municipio> municipioPorNome(const QString& cidade);
    static std::optional<Municipio> municipioPorCodigo(int codigo);

    // `texto` inside a LIKE pattern "%texto%" with \ as the escape character.
    static QString padraoContendo(const QString& texto);
};

}  // namespace kv::registries
