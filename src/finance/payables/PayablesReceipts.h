#pragma once

#include "finance/titles/ReceiptAmounts.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::finance::payables {

// "Emissão de Recibos" of payable titles: the list of titles gathered by
// register, the optional settlement of the open ones, and the rows and
// texts of one receipt per supplier.
class PayablesReceipts {
public:
    // A list entry: the register padded to 10, the value "#,0.00" right
    // aligned in 18.
    static QString textoEntrada(int registro, const Decimal& valor);
    // "Total dos Lançamentos -> 1.234,56"; without the amount when zero.
    static QString textoTotal(const Decimal& total);

    struct Titulo {
        int registro = 0;
        QString empresa;
        Decimal valor;  // TI_VLRTITULO
        bool baixado = false;
    };
    // The payable title with that register, whatever its company.
    static std::optional<Titulo> titulo(int registro);

    // The settlement of "Baixa Automática".
    struct Baixa {
        QString data;          // "Data da Baixa" as typed (dd/mm/yyyy)
        QString empresa;       // "Empresa Cabeçalho": the company the titles are settled in
        QString tipo;          // "Tipo" typed
        int tipoRegistro = 0;  // the key bound to "Tipo" (0: none)
        QString conta;         // CT_CODIGO typed
        QString aviso;         // the notice or cheque number
    };
    struct Verificacao {
        enum class Passo { Ok, Recusa, Pergunta, DataDoAviso } passo = Passo::Ok;
        QString texto;
        QString campo;      // the component the focus goes to
        QDate dataDoAviso;  // DataDoAviso: the date "Data da Baixa" takes
    };
    // The checks before settling, in order. An account of another company
    // than `empresaAtual` is a question (Pergunta) unless `outraEmpresa`
    // says it was accepted.
    static Verificacao verificar(const Baixa& baixa, const QString& empresaAtual, bool outraEmpresa);
    static QString textoContaDeOutraEmpresa();

    struct Resultado {
        QString ausente;      // a listed title that no longer exists: nothing was settled
        QList<int> baixados;  // settled now
        QStringList falhas;   // one text per title the server refused (the others went on)
    };
    // Settles the open titles of the list, one call each: every entry is
    // checked to exist before the first is settled; a settled one is
    // skipped; a refused one is reported and the next goes on. `andamento`
    // is told the status of each title settled: "Baixando Título(s)" before,
    // "Fim da Baixa do(s) Título(s)" after.
    static Resultado baixar(const Baixa& baixa, const QList<int>& registros,
                            const std::function<void(const QString& status)>& andamento = {});
    static QString textoBaixando(bool varios);
    static QString textoFimDaBaixa(bool varios);

    struct Linha {
        int fornecedor = 0;  // CFCODIGO
        QString razao;
        QString tipoFornecedor;  // FO_TIPO: 'J', 'F' or 'O'
        QString cnpj;
        QString cpf;
        QString duplicata;
        QDate vencimento;
        QString tipo;   // TP_CODIGO
        QString conta;  // CT_CODIGO
        QString cheque;
        Decimal pago;  // what the title was settled for; an open title's value
        Decimal juros, multa, desconto;
        Decimal totalRecibo;  // the supplier's total paid over the list
        Decimal valorSemEncargos() const { return titles::valorSemEncargos(pago, juros, multa, desconto); }
    };
    // The listed titles, by supplier and due date, each with its supplier's
    // receipt total. The registers are bound; any number of them.
    static QList<Linha> linhas(const QList<int>& registros);

    // "CNPJ 99.999.999/9999-99" for a type 'J' or 'O' supplier, "CPF
    // 999.999.999-99" for 'F', empty for any other type.
    static QString documento(const QString& tipoFornecedor, const QString& cnpj, const QString& cpf);
    // The receipt's text with its placeholders replaced.
    static QString texto(const QString& razao, const QString& documento, const Decimal& total,
                         const QString& observacao, const QString& condicao = {},
                         const QString& referencia = {});
    // "BELO HORIZONTE, 5 de MARÇO de 2026".
    static QString localData(const QString& localidade, const QDate& data);

    // The header company's lines: name; address; CEP and phones; CNPJ and IE.
    struct Cabecalho {
        QString razao, endereco, cepFone, cnpjIe;
    };
    static std::optional<Cabecalho> empresaCabecalho(const QString& codigo);
};

}  // namespace kv::finance::payables
