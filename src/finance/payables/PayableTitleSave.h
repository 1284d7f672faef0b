#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv::finance::payables {

class PayableTitleEntry;

// What the payable title form's header fields hold when "&Gravar" is
// pressed: the texts the save reads besides the title row.
struct SaveFields {
    QString empresa;       // company field
    QString fornecedor;    // supplier's reduced code
    QString tipo;          // type code
    QString contaCedente;  // supplier bank account key (FB_REGISTRO)
    QString dataBaixa;     // the settlement date as shown
    QString parcela;       // instalment field "999/999"
    QStringList observacao;
    bool adiantamento = false;  // "Adiantamento"
};

// A check that stopped the save: its text (empty for a silent stop), the
// widget to focus and the box it is shown in.
struct SaveRefusal {
    // Advertencia: a warning captioned with the module's name; Aviso: the
    // shared "AVISO" box; Atencao: an error captioned "Atenção!".
    enum class Caixa { Nenhuma, Advertencia, Erro, Atencao, Aviso };
    QString texto;
    QString foco;
    Caixa caixa = Caixa::Advertencia;
};

// A question with Yes and No, No by default; true for Yes.
using SaveQuestion = std::function<bool(const QString& texto)>;

// A title with the same document and due date (the duplicate dialog's rows).
struct ExistingTitle {
    int registro = 0;
    int fornecedor = 0;
    QString razao, duplicata;
    QDate emissao, vencimento;
};

// One expense line of such a title, as the duplicate dialog lists it.
struct ExistingTitleLine {
    QString despesa;  // six digits
    QString descricao;
    Decimal valor;
};

// How the user chose to record what a partial settlement left unpaid.
struct PartialSettlementChoice {
    bool verificada = false;
    bool comoTitulo = false;
    bool comoDesconto = false;
    QDate vencimento;
};

// The logged user as the authorisation of another user's title sees him.
struct TitleUser {
    int id = 0;
    bool supervisor = false;
    bool naoSolicitar = false;      // "Não solicita novamente" in this run
    bool alteraDeTerceiros = false;  // US_AUTORIZATERC
};

// The confirmed instalments and the choices of the instalment dialog.
struct ConfirmedInstalments {
    receivables::InstalmentPlan plano;
    bool utilizarSaldo = false;
    Decimal saldoAdiantamento;  // the supplier's advance balance when the dialog was prepared
};

// What a saved inclusion wrote.
struct InclusionResult {
    int primeiroTitulo = 0;
    int ultimoTitulo = 0;
    QList<int> titulos;       // every title written, in order
    QList<int> titulosImposto;  // the withheld-tax titles
};

// The save of the payable title form: its checks, the duplicate look-up,
// the authorisation rule, the instalment titles of a new document and the
// write of an edited title. Every write of one save is one unit of work:
// the instalments, their balance-use titles, the withheld-tax titles, the
// split of the inclusion, the settlement and its bank movement, the
// discount line or the difference title; a failure leaves none of them.
class PayableTitleSave {
public:
    static const char* const kFalhaAlterar;  // "Não foi possível alterar este registro no momento."
    static const char* const kFalhaIncluir;

    // Steps before any write: the instalment field into the row, the pending
    // line left, then the checks in their order. An automatic-settlement
    // type settles the row here. Nothing is written.
    static std::optional<SaveRefusal> verificar(PayableTitleEntry& entrada, const SaveFields& campos,
                                                const SaveQuestion& perguntar);

    // The value a bar-code line states: characters 5-11 and 13-16 of a
    // 48-character line, else 38-47, over 100. Nothing for a line whose value
    // characters are not digits; 0 for a blank line.
    static std::optional<Decimal> valorCodigoBarras(const QString& linha);

    // Titles of that document and due date other than `proprio`, of any
    // supplier or company.
    static QList<ExistingTitle> lancamentosExistentes(const QString& documento, const QDate& vencimento, int proprio);
    // The expense lines of one of them, in their order.
    static QList<ExistingTitleLine> linhasDoLancamento(int registro);
    static QString tituloDuplicados(int quantidade);

    // Whether an edit of another user's title needs his consent: any recorded
    // header text changed or a new expense code, the title entered by
    // someone else, and the user neither supervisor, nor told not to be
    // asked, nor allowed to change others' titles.
    static bool precisaAutorizacao(const QStringList& valoresAoEditar, const QStringList& valoresAgora,
                                   const QStringList& despesasAoEditar, const QStringList& despesasAgora,
                                   int usuarioLancamento, const TitleUser& usuario);
    // The recorded header texts, in their order.
    static QStringList valoresDoCabecalho(const PayableTitleEntry& entrada, const SaveFields& campos);

    // The observation lines, TI_PENDENTE and TI_BAIXADO into the row.
    static void prepararLinha(PayableTitleEntry& entrada, const SaveFields& campos,
                              const PartialSettlementChoice& escolha);
    // Whether the partial-settlement question must be asked: a shown
    // settlement date, less paid than the title's value, not yet settled.
    static bool baixaParcial(const PayableTitleEntry& entrada, const SaveFields& campos);

    // The plan handed to the instalment dialog for a new document, or the
    // refusal of an invalid due date ("Data Inicial inválida.").
    struct PlanoInclusao {
        receivables::InstalmentPlan plano;
        Decimal saldoAdiantamento;
        QString documentoFornecedor;
        bool mostrarDialogo = true;
        std::optional<SaveRefusal> recusa;
    };
    static PlanoInclusao planoDaInclusao(const PayableTitleEntry& entrada, const SaveFields& campos,
                                         bool baixaAutomatica);

    // Writes the new document's titles from the confirmed instalments, its
    // withheld-tax titles and, on the last title, the split entered during
    // the inclusion. Throws std::runtime_error or db::DatabaseError with
    // nothing written.
    static InclusionResult gravarInclusao(PayableTitleEntry& entrada, const SaveFields& campos,
                                          const ConfirmedInstalments& parcelas);

    // Lines whose expense asks for a split, that have none, on a title
    // without a cost centre: true when the save may go on (asked once).
    static bool confirmarSemRateio(const PayableTitleEntry& entrada, const SaveQuestion& perguntar);

    // Writes the edited title: the discount line of a partial settlement,
    // the lines, the split, the row, the settlement's bank movement, the
    // withheld-tax titles and the difference title. Throws with nothing
    // written; the entry keeps its pending changes.
    static int gravarEdicao(PayableTitleEntry& entrada, const SaveFields& campos,
                            const PartialSettlementChoice& escolha);

    // The document number of an instalment: blank stays blank, one not
    // starting with a digit stays as typed, else padded to nine when the
    // configuration says so and suffixed when the document is split.
    static QString numeroDocumento(const QString& digitado, bool completar, bool dividido, bool sufixo,
                                   const QString& separador, const QString& sufixoParcela);
    // The item values of an ordinary instalment of `valor` (the document's
    // shares, unrounded) and of a remaining-value or balance-use title
    // (to cents, the last item taking the rest).
    static QList<Decimal> partesOrdinarias(const QList<Decimal>& itens, const Decimal& totalDocumento,
                                           const Decimal& valor);
    static QList<Decimal> partesAjustadas(const QList<Decimal>& itens, const Decimal& totalDocumento,
                                          const Decimal& valor);
};

}  // namespace kv::finance::payables
