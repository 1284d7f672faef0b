/*
 * Shows the import portfolio as three linked grids: processes, the additions of the current
 * process, and the items of the current addition. CarregarCarteira() fills the first from the
 * filters, and each move of a current record reopens the lists below it. Clicks on the first
 * column set marks in the lists, and the invoice form is asked for through dados_.pedido. While
 * that form is open emFaturamento_ holds back the reopening, because the form leaves statuses in
 * these same lists. Cancelling goes through TFrmCancelaImportacao and ends in a full reload.
 */
#include "incoming/forms/TfmImportacaoCarteira.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "db/BrazilianNumber.h"
#include "db/DataSetModel.h"
#include "incoming/IncomingGrids.h"
#include "incoming/forms/TFrmCancelaImportacao.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/DadosImportacao.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/InvoiceFormRequests.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

// Section and file that keep the initial date between uses; the constructor reads and the
// destructor writes with the same pair, and chaveIni() adds the key.
const char* const kSecao = "TfmImportacaoCarteira";
const QString kIni = QStringLiteral("KVMARLO.INI");

// A status's colours: text and background.
struct CoresStatus {
    const char* status;
    QColor texto, fundo;
};
// C and P share a background and differ only in the text colour. The legend in the constructor
// repeats these values, so a colour changed here must change there too; it labels B as
// "Concluídos" and A as "Baixados (Parcial)".
const CoresStatus kCores[] = {
    {"C", Qt::red, QColor(0xFF, 0xFF, 0xCC)},
    {"P", Qt::black, QColor(0xFF, 0xFF, 0xCC)},
    {"B", Qt::black, QColor(0xC2, 0xF3, 0xFE)},
    {"A", Qt::black, QColor(0xC0, 0xDC, 0xC0)},
};

// Rows coloured by the status of the process (or of the addition); a
// selected row in the portfolio's own colours.
class CoresImportacao : public QStyledItemDelegate {
public:
    // The callback gets a row counted from 0 and is asked again each time a cell is drawn, so a
    // status changed in the list shows at the next repaint without telling the delegate.
    CoresImportacao(std::function<QString(int linha)> status, QObject* pai)
        : QStyledItemDelegate(pai), status_(std::move(status))
    {
    }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base class fills the option from the model first; run later, it could overwrite the
        // colours set below.
        QStyledItemDelegate::initStyleOption(o, i);
        const QString s = status_(i.row());
        QColor texto = Qt::black;
        // A status outside the table, an empty one included, keeps black text on the button
        // colour.
        QColor fundo = o->palette.color(QPalette::Button);
        for (const CoresStatus& c : kCores)
            if (s == QLatin1String(c.status)) {
                texto = c.texto;
                fundo = c.fundo;
            }
        // Selection wins over status. The flag is then cleared, since otherwise the style would
        // draw its own highlight in place of these two colours.
        if (o->state & QStyle::State_Selected) {
            texto = QColor(0xFF, 0xD2, 0x53);
            fundo = QColor(0x33, 0x66, 0x99);
            o->state &= ~QStyle::State_Selected;
        }
        o->backgroundBrush = fundo;
        o->palette.setColor(QPalette::Text, texto);
    }

private:
    std::function<QString(int)> status_;
};

// Reads a field of any row, counted from 0, without moving the current record, which matters while
// painting. An unknown field or a row out of range gives an empty string, so a delegate may ask
// with -1 when there is no current record.
QString campoLinha(const db::DataSet& ds, int linha, const char* campo)
{
    const int c = ds.fieldIndex(QString::fromLatin1(campo));
    return c < 0 || linha < 0 || linha >= ds.recordCount() ? QString() : ds.value(linha, c).toString().trimmed();
}

// Chooses the display text by column name, and the order of the tests counts. IP_VLRMOEDA contains
// VLR, so it must be caught first to be formatted with 4, 4; below, it would get 2, 2 like
// IT_VLRUNITARIO.
QString formatarColunaImportacao(const QString& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    const QString c = campo.toUpper();
    if (c == QLatin1String("IP_VLRMOEDA"))
        return db::BrazilianNumber::format(valor, 4, 4);
    if (c == QLatin1String("IP_QUANTIDADE1") || c == QLatin1String("IP_PESOBRUTO1") ||
        c == QLatin1String("IP_PESOLIQ1"))
        return db::BrazilianNumber::format(valor, 3, 3);
    // Date columns are recognised by the value's type, not by name, and lose their time of day.
    if (valor.metaType().id() == QMetaType::QDateTime || valor.metaType().id() == QMetaType::QDate)
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (c.contains(QLatin1String("VLR")) || c.contains(QLatin1String("ALQ")) || c == QLatin1String("IT_QUANTIDADE"))
        return db::BrazilianNumber::format(valor, 2, 2);
    return valor.toString();
}

// "X" must stay first here and in the additions' list: marcar() treats column 0 as the mark, and
// the constructor narrows column 0 when it bears that name. The items have no mark column.
const QStringList kColunasProcesso{
    "X",           "IP_NUMERO",    "IP_DTAEMISSAO",        "FO_RAZAO",     "IE_DESCRICAO",   "IP_VLRMOEDA",
    "IP_MARCA1",   "IP_NUMERO1",   "IP_QUANTIDADE1",       "IP_ESPECIE1",  "IP_PESOBRUTO1",  "IP_PESOLIQ1",
    "IP_VLRFRETE", "IP_VLRSEGURO", "IP_VLROUTRASDESPESAS", "IP_VLRFOB",    "IP_VLRCIF",      "IP_VLRSISCOMEX",
    "IP_VLRCAPATASIA", "IP_VLRTOTALIP"};
const QStringList kColunasAdicao{
    "X",           "IA_NUMERO",      "IA_CLASSFISCAL", "IA_RTICMS",     "IA_RTIPI",      "IA_ALQII",
    "IA_ALQIPI",   "IA_ALQICMS",     "IA_ALQREDICMS",  "IA_VLRII",      "IA_VLRIPI",     "IA_VLRICMS",
    "IA_VLRSISCOMEX", "IA_VLRFRETE", "IA_VLRSEGURO",   "IA_VLROUTRASDESPESAS", "IA_VLRPIS", "IA_VLRCOFINS",
    "IA_VLRTOTAL", "NF_NUMERO"};
const QStringList kColunasItem{"IT_NUMERO",     "CFOP",           "IT_PRODUTO",      "IT_DESCRICAO",
                               "IT_UNIDADE",    "IT_QUANTIDADE",  "IT_VLRUNITARIO",  "IT_VLRTOTAL",
                               "IT_VLRUNITARIOEX", "IP_QUANTIDADE1", "IP_PESOBRUTO1", "IP_PESOLIQ1"};

QLabel* legenda(const QString& texto, const QColor& fundo, const QColor& cor, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    // Without this a label doesn't paint its Window colour, and the legend would show text only.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
    return l;
}

}  // namespace

// Builds the widgets, restores the initial date and only then connects the signals. It loads
// nothing: the grids are filled at the first click on Localizar or on a status.
TfmImportacaoCarteira::TfmImportacaoCarteira(invoicing::DadosImportacao& dados, QWidget* parent)
    : QWidget(parent), dados_(dados)
{
    setObjectName(QStringLiteral("fmImportacaoCarteira"));
    setWindowTitle(QString::fromUtf8("Carteira de Importação"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    raiz->addLayout(filtros);

    filtros->addWidget(new QLabel(QString::fromUtf8("Número de D.I."), this), 0, 0);
    edDI = new QLineEdit(this);
    edDI->setObjectName(QStringLiteral("edDI"));
    edDI->setMaxLength(13);
    edDI->setValidator(nullptr);
    filtros->addWidget(edDI, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), 1, 0);
    edFornecedor = new QLineEdit(this);
    edFornecedor->setObjectName(QStringLiteral("edFornecedor"));
    edFornecedor->installEventFilter(this);
    filtros->addWidget(edFornecedor, 1, 1);
    auto* pesq = new QToolButton(this);
    pesq->setObjectName(QStringLiteral("btnPesqFornecedor"));
    pesq->setText(QStringLiteral("..."));
    filtros->addWidget(pesq, 1, 2);
    lbFornecedor = new QLabel(this);
    lbFornecedor->setObjectName(QStringLiteral("lbFornecedor"));
    lbFornecedor->setMinimumWidth(240);
    filtros->addWidget(lbFornecedor, 1, 3);

    auto* periodo = new QGroupBox(QString::fromUtf8(" Período (Emissão) "), this);
    auto* lp = new QGridLayout(periodo);
    dtInicial = new QDateEdit(periodo);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(periodo);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    lp->addWidget(new QLabel(QStringLiteral("Inicial"), periodo), 0, 0);
    lp->addWidget(dtInicial, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Final"), periodo), 1, 0);
    lp->addWidget(dtFinal, 1, 1);
    filtros->addWidget(periodo, 0, 4, 2, 1);

    auto* status = new QGroupBox(this);
    auto* ls = new QVBoxLayout(status);
    auto* grupo = new QButtonGroup(this);
    const char* const rotulos[] = {"Pendente", "Baixados (Parcial)", "Concluídos", "Cancelados", "Todos"};
    for (int i = 0; i < 5; ++i) {
        rbStatus[i] = new QRadioButton(QString::fromUtf8(rotulos[i]), status);
        rbStatus[i]->setObjectName(QStringLiteral("rbStatus%1").arg(i));
        grupo->addButton(rbStatus[i], i);
        ls->addWidget(rbStatus[i]);
    }
    rbStatus[4]->setChecked(true);
    filtros->addWidget(status, 0, 5, 2, 1);
    auto* cores = new QVBoxLayout;
    cores->addWidget(legenda(QStringLiteral(" Pendentes"), QColor(0xFF, 0xFF, 0xCC), Qt::black, this));
    cores->addWidget(legenda(QStringLiteral(" Baixados (Parcial)"), QColor(0xC0, 0xDC, 0xC0), Qt::black, this));
    cores->addWidget(legenda(QString::fromUtf8(" Concluídos"), QColor(0xC2, 0xF3, 0xFE), Qt::black, this));
    cores->addWidget(legenda(QStringLiteral(" Cancelados"), QColor(0xFF, 0xFF, 0xCC), Qt::red, this));
    filtros->addLayout(cores, 0, 6, 2, 1);

    auto* botoes = new QVBoxLayout;
    btnLocalizar = new QPushButton(QStringLiteral("&Localizar"), this);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    btnBaixar = new QPushButton(QStringLiteral("&Baixar"), this);
    btnBaixar->setObjectName(QStringLiteral("btnBaixar"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnSair = new QPushButton(QStringLiteral("Sai&r"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    for (QPushButton* b : {btnLocalizar, btnBaixar, btnCancelar, btnSair})
        botoes->addWidget(b);
    // Both need a current process, so they stay off until CarregarCarteira() finds at least one
    // row.
    btnBaixar->setEnabled(false);
    btnCancelar->setEnabled(false);
    filtros->addLayout(botoes, 0, 7, 2, 1);

    auto* menu = new QMenu(this);
    // Each row describes one grid. The first element is the address of the member pointer, so the
    // loop can create the grid and store it in the form; the rows' order is also the grids' order
    // from top to bottom.
    const std::tuple<ui::TKvDBGrid**, db::DataSet*, const QStringList*, int, const char*> grades[] = {
        {&dbgProcessos, &dados_.cdsConsultaImportacao, &kColunasProcesso, grids::kCarteiraProcessos.number,
         "dbgProcessos"},
        {&dbgAdicoes, &dados_.cdsConsultaImportacao_Ad, &kColunasAdicao, grids::kCarteiraAdicoes.number,
         "dbgAdicoes"},
        {&dbgItens, &dados_.cdsConsultaImportacao_Ad_It, &kColunasItem, grids::kCarteiraItens.number, "dbgItens"},
    };
    for (const auto& [grade, lista, colunas, numero, nome] : grades) {
        *grade = new ui::TKvDBGrid(this);
        (*grade)->setObjectName(QString::fromLatin1(nome));
        db::DataSetModel* m = (*grade)->setDataSet(lista, *colunas);
        m->setFormatter(formatarColunaImportacao);
        // Of the three lists only the additions' has this column, so the title is set just there.
        if (colunas->contains(QStringLiteral("NF_NUMERO")))
            m->setTitle(QStringLiteral("NF_NUMERO"), QStringLiteral("Nota Fiscal"));
        if (colunas->first() == QLatin1String("X"))
            (*grade)->setColumnWidth(0, 24);
        (*grade)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        (*grade)->setCodGrid(numero);
        (*grade)->setCodUsu(users::loggedUser().id());
        (*grade)->setPopupMenu(menu);
        (*grade)->setAddMenu(true);
        raiz->addWidget(*grade, 1);
    }
    // A view doesn't take ownership of its delegate, so each grid is also passed as the delegate's
    // parent and deletes it.
    dbgProcessos->setItemDelegate(new CoresImportacao(
        [this](int l) { return campoLinha(dados_.cdsConsultaImportacao, l, "IP_STATUS"); }, dbgProcessos));
    dbgAdicoes->setItemDelegate(new CoresImportacao(
        [this](int l) { return campoLinha(dados_.cdsConsultaImportacao_Ad, l, "IA_STATUS"); }, dbgAdicoes));
    // Item rows are not coloured one by one: the whole grid takes the status of the current
    // process. recNo() counts from 1 and campoLinha from 0, hence the subtraction.
    dbgItens->setItemDelegate(new CoresImportacao(
        [this](int) { return campoLinha(dados_.cdsConsultaImportacao, dados_.cdsConsultaImportacao.recNo() - 1,
                                        "IP_STATUS"); },
        dbgItens));

    auto* rodape = new QGridLayout;
    // Each total takes three columns: caption, quantity and value, so index 2 fills columns 6, 7
    // and 8. The order has to match the array in mostrarTotais(); cancelled processes have no
    // total here.
    const char* const totais[] = {"DI Pendentes", "DI Baixadas (Parcial)", "Concluídos", "Total Geral"};
    for (int i = 0; i < 4; ++i) {
        rodape->addWidget(new QLabel(QString::fromUtf8(totais[i]), this), 0, i * 3);
        lbQuantidade[i] = new QLabel(this);
        lbQuantidade[i]->setObjectName(QStringLiteral("lbQuantidade%1").arg(i));
        lbTotal[i] = new QLabel(QStringLiteral("0,00"), this);
        lbTotal[i]->setObjectName(QStringLiteral("lbTotal%1").arg(i));
        for (QLabel* l : {lbQuantidade[i], lbTotal[i]})
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rodape->addWidget(lbQuantidade[i], 0, i * 3 + 1);
        rodape->addWidget(lbTotal[i], 0, i * 3 + 2);
    }
    raiz->addLayout(rodape);

    const QDate hoje = QDate::currentDate();
    // A missing or unreadable stored date gives an invalid QDate, and the period then starts on
    // the first day of the current month. The final date isn't stored: it starts as today.
    const QDate inicial = QDate::fromString(LerIni(QString::fromLatin1(kSecao), chaveIni(), QString(), kIni),
                                            QStringLiteral("dd/MM/yyyy"));
    dtInicial->setDate(inicial.isValid() ? inicial : QDate(hoje.year(), hoje.month(), 1));
    dtFinal->setDate(hoje);

    // idClicked answers only to the user's clicks, so checking a button from code doesn't reload
    // the portfolio.
    connect(grupo, &QButtonGroup::idClicked, this, [this] { CarregarCarteira(); });
    connect(btnLocalizar, &QPushButton::clicked, this, &TfmImportacaoCarteira::CarregarCarteira);
    connect(btnBaixar, &QPushButton::clicked, this, &TfmImportacaoCarteira::BtnBaixarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TfmImportacaoCarteira::BtnCancelarClick);
    connect(btnSair, &QPushButton::clicked, this, &QWidget::close);
    connect(pesq, &QToolButton::clicked, this, &TfmImportacaoCarteira::pesquisarFornecedor);
    // Moving to another process replaces its additions, and through abrirAdicoes() the items too.
    // During billing the move is ignored, as reopening would discard the statuses set in the
    // lists.
    connect(&dados_.cdsConsultaImportacao, &db::DataSet::scrolled, this, [this] {
        if (!emFaturamento_)
            abrirAdicoes();
    });
    connect(&dados_.cdsConsultaImportacao_Ad, &db::DataSet::scrolled, this, [this] {
        if (!emFaturamento_)
            abrirItens();
    });
    connect(dbgProcessos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { marcar(i, true); });
    connect(dbgAdicoes, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { marcar(i, false); });
    connect(dbgProcessos, &QAbstractItemView::doubleClicked, this, &TfmImportacaoCarteira::abrirProcesso);
    connect(dbgAdicoes, &QAbstractItemView::doubleClicked, this, &TfmImportacaoCarteira::abrirNotaDaAdicao);
}

// Stores the initial date as it stands on closing, whether or not a search used it, in the same
// format the constructor parses.
TfmImportacaoCarteira::~TfmImportacaoCarteira()
{
    GravarIni(QString::fromLatin1(kSecao), chaveIni(), dtInicial->date().toString(QStringLiteral("dd/MM/yyyy")),
              kIni);
}

// The key carries the company code, so each company remembers its own date: for code 01 it is
// DtIni01.
QString TfmImportacaoCarteira::chaveIni() const
{
    return QStringLiteral("DtIni") + configuracaoEmpresa().CECODEMP;
}

// The position of the checked button is the enumeration value: "Cancelados", at index 3, gives
// StatusCarteira(3).
StatusCarteira TfmImportacaoCarteira::statusEscolhido() const
{
    for (int i = 0; i < 5; ++i)
        if (rbStatus[i]->isChecked())
            return StatusCarteira(i);
    return StatusCarteira::Todos;
}

bool TfmImportacaoCarteira::eventFilter(QObject* watched, QEvent* event)
{
    // Consumes F2, so the line edit doesn't see the key that opened the search.
    if (watched == edFornecedor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        pesquisarFornecedor();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfmImportacaoCarteira::pesquisarFornecedor()
{
    QString codigo, registro;
    ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo, configuracaoEmpresa().CECODEMP,
                                   registro);
    // The search hands back two values: registro is the key kept for the filter, codigo the text
    // shown. With an empty registro the supplier chosen before stays.
    if (!registro.trimmed().isEmpty())
        escolherFornecedor(registro.toInt(), codigo);
}

// Sets key, code and name together. The filter works with the key, while the two texts are for the
// user to see.
void TfmImportacaoCarteira::escolherFornecedor(int chave, const QString& reduzido)
{
    fornecedorChave_ = chave;
    edFornecedor->setText(reduzido.trimmed());
    lbFornecedor->setText(RazaoFornecedorReduzido(reduzido));
}

// Reads the filters, reloads the processes and then the lists below them. Marks not yet written by
// an invoice's save are lost with the old rows.
void TfmImportacaoCarteira::CarregarCarteira()
{
    emFaturamento_ = false;
    FiltroCarteira f;
    f.empresa = configuracaoEmpresa().CECODEMP;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    // Emptying the supplier field lifts the supplier filter, even though fornecedorChave_ still
    // holds the last key.
    if (!edFornecedor->text().trimmed().isEmpty())
        f.fornecedor = fornecedorChave_;
    f.di = edDI->text();
    f.status = statusEscolhido();
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // function that does the query.
    const TotaisCarteira t = incoming::CarregarCarteira(dados_, f);
    const bool vazio = dados_.cdsConsultaImportacao.isEmpty();
    btnBaixar->setEnabled(!vazio);
    btnCancelar->setEnabled(!vazio);
    mostrarTotais(t);
    // Called directly so the lower grids follow the new result even when it is empty and there is
    // no process to move to.
    abrirAdicoes();
}

void TfmImportacaoCarteira::mostrarTotais(const TotaisCarteira& t)
{
    // Same order as the captions in the footer: pending, partly billed, concluded, overall.
    const TotalCarteira* totais[] = {&t.pendentes, &t.baixados, &t.concluidos, &t.geral};
    for (int i = 0; i < 4; ++i) {
        // A total that wasn't calculated shows a blank quantity and not a count of 0; the value
        // beside it is still formatted.
        lbQuantidade[i]->setText(totais[i]->calculado ? QString::number(totais[i]->quantidade) : QString());
        lbTotal[i]->setText(db::BrazilianNumber::format(totais[i]->total.toString(), 2, 2));
    }
}

// Reopens the additions for the current process and, in turn, the items. The list is closed first
// so that the new parameter takes effect with the open that follows.
void TfmImportacaoCarteira::abrirAdicoes()
{
    db::DataSet& ad = dados_.cdsConsultaImportacao_Ad;
    ad.close();
    // With updates cached, the posts made by marcar() stay in the list and are not written at
    // once.
    ad.setCachedUpdates(true);
    // With no process the query still runs, with 0 as the key, so the grid drops the additions of
    // the process shown before.
    ad.setParam(QStringLiteral("data1"), dados_.cdsConsultaImportacao.isOpen() && !dados_.cdsConsultaImportacao.isEmpty()
                                             ? dados_.cdsConsultaImportacao.value(QStringLiteral("IP_REGISTRO"))
                                             : QVariant(0));
    ad.open();
    abrirItens();
}

// An item is found by two keys, process and addition, both taken from the current addition.
// Without one, both are 0. The additions must therefore be open and placed before this is called.
void TfmImportacaoCarteira::abrirItens()
{
    db::DataSet& it = dados_.cdsConsultaImportacao_Ad_It;
    db::DataSet& ad = dados_.cdsConsultaImportacao_Ad;
    it.close();
    const bool comAdicao = ad.isOpen() && !ad.isEmpty();
    it.setParam(QStringLiteral("data1"), comAdicao ? ad.value(QStringLiteral("IP_REGISTRO")) : QVariant(0));
    it.setParam(QStringLiteral("data2"), comAdicao ? ad.value(QStringLiteral("IA_REGISTRO")) : QVariant(0));
    it.open();
}

// Toggles the mark of the clicked row; clicks on other columns only select. The two lists differ:
// a process changes just its mark, an addition its mark and its status.
void TfmImportacaoCarteira::marcar(const QModelIndex& indice, bool processo)
{
    if (indice.column() != 0)
        return;
    db::DataSet& lista = processo ? dados_.cdsConsultaImportacao : dados_.cdsConsultaImportacao_Ad;
    if (!lista.isOpen() || lista.isEmpty())
        return;
    // Grid rows count from 0 and records from 1. The move comes first because the reads and the
    // edit below work on the current record.
    lista.setRecNo(indice.row() + 1);
    const bool marcado = invoicing::textoCampo(lista, "X") == QLatin1String("X");
    if (processo) {
        const QString s = invoicing::textoCampo(lista, "IP_STATUS");
        // Only pending (P) and partly billed (A) processes take a mark; with any other status the
        // click changes nothing.
        if (s != QLatin1String("P") && s != QLatin1String("A"))
            return;
        lista.edit();
        lista.setValue(QStringLiteral("X"), marcado ? QStringLiteral(" ") : QStringLiteral("X"));
        lista.post();
        return;
    }
    // An addition billed before stays as it is; the marks and statuses are
    // the list's only, the invoice's save writes them.
    if (invoicing::textoCampo(lista, "IA_STATUS") == QLatin1String("B") && !marcado)
        return;
    // Mark and status move together. A free addition becomes X with status B at the first click
    // and goes back to blanks at the second. So B with X means marked here and still reversible,
    // while B without X was billed before and was turned away above.
    lista.edit();
    lista.setValue(QStringLiteral("X"), marcado ? QStringLiteral(" ") : QStringLiteral("X"));
    lista.setValue(QStringLiteral("IA_STATUS"), marcado ? QStringLiteral(" ") : QStringLiteral("B"));
    lista.post();
}

// Opens the invoice form for the request the caller has just put in dados_.pedido; both callers
// fill it immediately before.
void TfmImportacaoCarteira::abrirNota()
{
    // The invoice form reads the module's request when it opens and leaves
    // the statuses it gives in the portfolio's lists, which stay as they are.
    emFaturamento_ = true;
    const QString classe = QStringLiteral("TfmNotaSaida");
    ui::openForm<ui::AbrirNotaSaidaRequest, ui::AbrirNotaSaidaResult>(this, classe, {});
    emFaturamento_ = false;
    // The request counts for this one opening; its keys stay in pedido, but the flag no longer
    // asks for an invoice.
    dados_.pedido.notaSolicitada = false;
}

// Starts the billing of the current process, unless RecusaBaixa gives a reason against it; an
// empty text means it may go on.
void TfmImportacaoCarteira::BtnBaixarClick()
{
    db::DataSet& proc = dados_.cdsConsultaImportacao;
    if (!proc.isOpen() || proc.isEmpty())
        return;
    db::DataSet& ad = dados_.cdsConsultaImportacao_Ad;
    const QString recusa = RecusaBaixa(invoicing::textoCampo(proc, "IP_STATUS"),
                                       ad.isOpen() && !ad.isEmpty() ? invoicing::textoCampo(ad, "IA_STATUS") : QString());
    if (!recusa.isEmpty()) {
        MessageService::error(invoicing::legendaModulo(), recusa);
        return;
    }
    // Here the second value is true and the invoice number 0, as there is no invoice yet;
    // abrirNotaDaAdicao() sends false and the number of an existing one.
    dados_.pedido = {true, true, int(proc.field(QStringLiteral("IP_REGISTRO")).asInteger()), 0};
    abrirNota();
    // The lists weren't reopened, so the grids are repainted for the delegates to read the
    // statuses the invoice form left.
    dbgProcessos->viewport()->update();
    dbgAdicoes->viewport()->update();
}

// Shows the invoice of a billed addition: only status B goes on, and NF_NUMERO says which invoice.
// A double click on any other addition does nothing.
void TfmImportacaoCarteira::abrirNotaDaAdicao()
{
    db::DataSet& ad = dados_.cdsConsultaImportacao_Ad;
    if (!ad.isOpen() || ad.isEmpty() || invoicing::textoCampo(ad, "IA_STATUS") != QLatin1String("B"))
        return;
    dados_.pedido = {true, false, int(ad.field(QStringLiteral("IP_REGISTRO")).asInteger()),
                     int(ad.field(QStringLiteral("NF_NUMERO")).asInteger())};
    abrirNota();
}

void TfmImportacaoCarteira::abrirProcesso()
{
    if (dados_.cdsConsultaImportacao.isEmpty())
        return;
    const QString classe = QStringLiteral("TfmImportacaoProcesso");
    ui::RegisterForms::Context c;
    // The register form gets the portfolio's own list, not a copy of the key, so it shares the
    // current record with this grid.
    c.list = &dados_.cdsConsultaImportacao;
    ui::RegisterForms::open(classe, QStringLiteral("ProcessoImportacao"), c);
}

void TfmImportacaoCarteira::BtnCancelarClick()
{
    db::DataSet& proc = dados_.cdsConsultaImportacao;
    if (!proc.isOpen() || proc.isEmpty())
        return;
    // Asked before the dialog opens, so a process that can't be cancelled never gets as far as
    // choosing a buyer.
    const QString recusa = RecusaCancelamento(invoicing::textoCampo(proc, "IP_STATUS"));
    if (!recusa.isEmpty()) {
        MessageService::error(invoicing::legendaModulo(), recusa);
        return;
    }
    TFrmCancelaImportacao dialogo(int(proc.field(QStringLiteral("IP_REGISTRO")).asInteger()),
                                  invoicing::textoCampo(proc, "IP_NUMERO"), invoicing::textoCampo(proc, "FO_RAZAO"),
                                  this);
    ModalRunner::exec(dialogo);
    // Reloads whichever way the dialog ended, as cancelado() isn't consulted; after a cancellation
    // this brings the new status, the totals and the buttons up to date.
    CarregarCarteira();
}

}  // namespace kv::incoming
