/*
 * Lists transfer movements by period, document and value, and deletes the transfer of the selected
 * row. A search reads the fields into a filter and stores the rows in linhas_, then draws them in
 * the same order, so a grid row number is also an index into linhas_. Deletion relies on that
 * match, asks for confirmation, and searches again afterwards. TransferList does the database work
 * and reports failure by exception, which ends here as a message.
 */
#include "finance/bank/forms/TFrmConsultaTransferencia.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {
using comum::kFormatoData;
// The legend in the constructor spells out the same colour as rgb(194, 243, 254), so the two have
// to change together.
const QColor kAzul(194, 243, 254);
}  // namespace

// podeExcluir is only stored here. It neither hides nor disables the delete button; it goes to
// TransferList::excluir when a deletion is attempted.
TFrmConsultaTransferencia::TFrmConsultaTransferencia(QWidget* parent, bool podeExcluir)
    : QDialog(parent), podeExcluir_(podeExcluir)
{
    setObjectName(QStringLiteral("FrmConsultaTransferencia"));
    setWindowTitle(QStringLiteral("Consulta Transferencias"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGroupBox(QStringLiteral("Filtros"), this);
    auto* l = new QGridLayout(filtros);
    // Puts the label in row 0 and its field below it in row 1 of the same column.
    const auto campo = [&](int coluna, const QString& rotulo) {
        l->addWidget(new QLabel(rotulo, filtros), 0, coluna);
        auto* e = new QLineEdit(filtros);
        l->addWidget(e, 1, coluna);
        return e;
    };
    MaDataI = campo(0, QStringLiteral("Inicial"));
    MaDataF = campo(1, QStringLiteral("Final"));
    for (QLineEdit* e : {MaDataI, MaDataF}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMinimumWidth(105);
        e->setText(QDate::currentDate().toString(kFormatoData));
    }
    edtDocumento = campo(2, QStringLiteral("Documento"));
    edtDocumento->setMaxLength(12);
    nuValor = campo(3, QStringLiteral("Valor"));
    nuValor->setAlignment(Qt::AlignRight);
    // The legend: white rows are the destination's credit, light blue the
    // origin's debit.
    const auto legenda = [&](int linha, const QString& cor, const QString& texto) {
        auto* quadro = new QLabel(filtros);
        quadro->setFixedSize(14, 14);
        quadro->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(cor));
        l->addWidget(quadro, linha, 4);
        l->addWidget(new QLabel(texto, filtros), linha, 5);
    };
    legenda(0, QStringLiteral("white"), QString::fromUtf8("Crédito"));
    legenda(1, QStringLiteral("rgb(194, 243, 254)"), QString::fromUtf8("Débito"));
    raiz->addWidget(filtros);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(7);
    // The last two headings read the same: column 5 holds the row's conta and column 6 its
    // apelido.
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("Documento"),
                                        QString::fromUtf8("Histórico"), QStringLiteral("Agencia"),
                                        QStringLiteral("Conta"), QStringLiteral("Conta")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    // The width list is indexed by column number. Columns 4 and 5 are not in the loop, so they
    // keep the default width and their zeros only hold the places: column 6 reads the seventh
    // entry, 111.
    for (int c : {0, 1, 2, 3, 6})
        DBGrid1->setColumnWidth(c, QList<int>{77, 85, 74, 235, 0, 0, 111}.at(c));
    raiz->addWidget(DBGrid1);

    auto* rodape = new QHBoxLayout;
    BtnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Excluir"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    rodape->addStretch();
    // Keeps Enter in a filter field from pressing one of these buttons.
    for (QPushButton* b : {BtnLocalizar, Office97Button1, BtnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);
    connect(BtnLocalizar, &QPushButton::clicked, this, &TFrmConsultaTransferencia::BtnLocalizarClick);
    connect(Office97Button1, &QPushButton::clicked, this, &TFrmConsultaTransferencia::Office97Button1Click);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

// Reads the filter, queries and redraws the grid. It is also called after a deletion, and then
// uses whatever the fields hold at that moment.
void TFrmConsultaTransferencia::BtnLocalizarClick()
{
    TransferList::Filtro f;
    f.inicio = QDate::fromString(MaDataI->text(), kFormatoData);
    f.fim = QDate::fromString(MaDataF->text(), kFormatoData);
    f.documento = edtDocumento->text();
    // A blank value gives a default Decimal. Text that cannot be converted throws and ends up the
    // same, so it searches as if the field were blank, without a message.
    try {
        f.valor = nuValor->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(nuValor->text());
    } catch (const std::exception&) {
        f.valor = Decimal();
    }
    try {
        // If the query throws, linhas_ is not assigned and the grid is not yet touched, so the old
        // rows and the old list still match.
        linhas_ = TransferList::consultar(f);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Ocorreu o seguinte erro:\n\r") + e.message());
        return;
    }
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(linhas_.size()));
    // Row i shows linhas_[i]. The grid's sorting is not turned on; reordering rows on screen would
    // make the delete button pick the wrong movement.
    for (int i = 0; i < linhas_.size(); ++i) {
        const auto& l = linhas_.at(i);
        const QStringList textos{l.efetiva.toString(kFormatoData),
                                 ui::formatNumber(l.valor, QStringLiteral("###,###,##0.00")),
                                 l.documento,
                                 l.historico,
                                 l.agencia,
                                 l.conta,
                                 l.apelido};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            if (c == 0)
                item->setTextAlignment(Qt::AlignCenter);
            if (c == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (l.tipo == QLatin1String("C"))
                item->setBackground(kAzul);
            DBGrid1->setItem(i, c, item);
        }
    }
    // Selects the first row so that the delete button has a target without a click. An empty
    // result is left with no selection.
    if (!linhas_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

// Deletes the transfer behind the current row, after confirmation.
void TFrmConsultaTransferencia::Office97Button1Click()
{
    const int i = DBGrid1->currentRow();
    // currentRow is -1 when nothing is selected. With three rows, 0 to 2 pass and -1 or 3 stop
    // here, before at() could go out of range.
    if (linhas_.isEmpty() || i < 0 || i >= linhas_.size())
        return;
    if (MessageService::question(QStringLiteral("KvMarlo"),
                                 QString::fromUtf8("Deseja realmente excluir esta transferência?")) != MessageButton::Yes)
        return;
    try {
        // The permission goes along with the row, and a refusal comes back as MovementRefusal,
        // shown as a warning. After either failure the list stays as it was.
        TransferList::excluir(linhas_.at(i), podeExcluir_);
    } catch (const MovementRefusal& r) {
        MessageService::warning(QStringLiteral("KvMarlo"), r.mensagem());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Ocorreu o seguinte errro:\n\r") + e.message());
        return;
    }
    // Deleted rows do not stay on the screen.
    BtnLocalizarClick();
}

}  // namespace kv::finance::bank
