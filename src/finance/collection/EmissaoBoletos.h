#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "finance/collection/BoletoDados.h"
#include "finance/collection/OpcoesBoleto.h"
#include "finance/collection/TgbTitulo.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

// A boleto whose payer address does not fit the bank's 40 characters.
struct EnderecoLongo {
    QString cl_reduzido, cl_razao, end_boleto, end_cadastro;
};

// The beneficiary of a run's current title: the title company's name, CNPJ
// and one address line.
struct DadosCedente {
    QString NomeCedente, CnpjCedente, EnderecoCedente;
};

// The boleto run of the issue form: selects the open titles, decides the
// producer by the first title's bank and turns each title into a boleto page
// (or a remittance title), drawing the account's nosso número and writing it
// back into the title. Messages go through the message service with the
// module's caption, as the form shows them.
class EmissaoBoletos {
public:
    OpcoesBoleto opcoes;
    QString EmpresaTitulos;  // the company whose titles are selected
    int RegistroTitulo = 0;  // one title only, when above 0
    QString CodigoBanco;     // the bank that decides the producer ("033")
    // Whether the receivables portfolio is open (then the account is the form's own).
    bool CarteiraAberta = false;

    // Called when the first title's account becomes the form's (its
    // CT_CODIGO): the form loads it as if typed. The run then reads the
    // account from `opcoes`.
    std::function<void(int ctCodigo)> AssumirConta;
    // Each boleto page, in print mode or for the own-layout banks: the form
    // previews or prints it.
    std::function<void(const BoletoDados&)> Saida;
    // After a remittance file was written: the form previews its list.
    std::function<void()> ListaRemessa;

    // Results of the last run.
    TgbCobranca Cobranca;
    QList<EnderecoLongo> MemEndereco;
    int NumeroArquivo = 0;
    int TitulosSelecionados = 0;
    bool TituloDoPacote = false;
    bool ArquivoGerado = false;  // a remittance file was written
    bool CobrancaExterna = false;  // the run went to the external engine
    // The titles left out because another run held or changed them.
    QStringList TitulosDeOutraExecucao;

    // The whole run (GerarBoletos); false when it stopped on a message.
    bool GerarBoletos();

    // Checks and converts the date edits' texts (blank = "  /  /    " or
    // empty). Shows "Data inválida." or "Erro, data inicial maior que a data
    // final." and returns 1 or 2 (the edit in error), 0 when valid.
    static int ValidarDatas(const QString& inicial, const QString& final_, QDate& di, QDate& df);

    // The fine, interest and discount edits as typed: the first that is not
    // blank and does not read as a number ("5%"), with the message naming it,
    // so that the run never goes with a value silently taken as 0.
    struct ValorInvalido {
        QString campo;  // the edit's name
        QString texto;
    };
    static std::optional<ValorInvalido> VerificarValores(const QString& multa, const QString& mora,
                                                         const QString& desconto1, const QString& desconto2);

    // The statement and values of the selection.
    QString SqlSelecao(QVariantMap& valores) const;
    std::unique_ptr<db::DataSet> SelecionarTitulos() const;
    static DadosCedente CarregarDadosCedente(const QString& empresa);
    // The payer address used: the lowest postal code among the four sources.
    struct Endereco {
        QString Endereco, Numero, Bairro, Cidade, Estado, Cep, Complemento, Tipo;
    };
    static Endereco EnderecoCliente(int cfcodigo);

    // The fine and the interest of a title's value (CalcularMultaMora).
    void CalcularMultaMora(const Decimal& valorTitulo, Decimal& multa, Decimal& mora) const;
    // The text of a nosso número (FormatarNossoNumero).
    static QString FormatarNossoNumero(const QString& banco, qint64 numero);
    // TI_DUPLICATA zero-filled to 13 when it is a whole number, else TI_REGISTRO zero-filled to 13.
    static QString NumeroDocumento13(const QString& duplicata, int registro);

private:
    bool prepararCobranca(const db::DataSet& t);
    void concluirRemessa();
    // The title's nosso número read again under a lock kept to the run's
    // end; nullopt when another run holds the title past the lock time or
    // changed it (drew its number) since this run began.
    static std::optional<QString> avisoSobTrava(int registro);
    void gerarBoletoCobranca(const db::DataSet& t);
    void imprimirBoletoProprio(const db::DataSet& t);
    BoletoDados dadosDoTitulo(const TgbTitulo& titulo, const db::DataSet& t) const;
    QString caption() const;

    TgbTitulo Boleto;
    DadosCedente cedente_;
    int titulosTeste_ = 0;
    // What a run reads once instead of per title: the account's company
    // code at the bank and the bank's file number, each company's
    // beneficiary data and each payer's address.
    struct ContaDaCobranca {
        int registro = 0;
        QVariant codigoEmpresaBanco, numeroArquivo;
    };
    std::optional<ContaDaCobranca> conta_;
    QHash<QString, DadosCedente> cedentes_;
    QHash<int, Endereco> enderecos_;
};

}  // namespace kv::finance_collection
