/*
 * Runs the classic entry screen of an incoming invoice over the data module dm_, whose QuNfEntrada
 * holds the header row and QuNfItens the item rows. Plain header edits follow their columns
 * through field binders, while codes and amounts are taken over when their edit is left, and the
 * dates at the save. A value typed in the grid goes from the cell editor through the grid model to
 * DigitarCelula, which checks it and writes the recalculated row. When that row is posted, the
 * dataset events bring its change into totais_, the running sums, and from there into the header
 * and the labels. quieto_ silences those events while rows are written in bulk, and CarregarNota
 * brings the whole screen back in step after a save, a cancel, a delete or a search.
 */
#include "incoming/forms/TfrmNotaEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/Abort.h"
#include "db/DatabaseError.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "finance/bank/BankServices.h"
#include "incoming/CadastrosNotaClassica.h"
#include "incoming/ConsultasNotaClassica.h"
#include "incoming/IncomingFormCalls.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/IncomingGrids.h"
#include "incoming/PedidoNotaEntradaClassica.h"
#include "incoming/SeriesEntrada.h"
#include "incoming/forms/TFrmCadSerieEntrada.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/EditableDataSetModel.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kv::incoming {

namespace {

const QString kKvMarloClassica = QStringLiteral("KvMarlo");
const QString kSupervisorClassica = QStringLiteral("Supervisor");

QPushButton* botaoClassica(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // An auto-default button inside a dialog would take Enter as a click, while Enter on this form
    // is meant to move between fields.
    b->setAutoDefault(false);
    return b;
}

// The width is an upper limit, not a fixed size; with 0, the default, the layout alone decides how
// wide the edit grows.
QLineEdit* campoClassica(QWidget* pai, const char* nome, int largura = 0)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QLabel* rotuloClassica(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A header amount as typed; unreadable text counts as 0.
Decimal valorDigitadoClassica(const QString& texto)
{
    // ValorDigitadoItem may throw on text it can't read. Caught here, so that leaving an amount
    // half typed raises no message and the sums can still be worked out with a zero in its place.
    try {
        return ValorDigitadoItem(texto);
    } catch (const std::exception&) {
        return {};
    }
}

// Writes an amount for the screen with a decimal comma and no grouping of thousands: the text
// 1234.50 is shown as 1234,50.
QString valorClassica(const Decimal& v, int casas = 2)
{
    return v.toString(casas).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Decimal places for quantities and unit values. The company code CO_CASASENTRADA decides when it
// is present and not null, with a negative number raised to 0; otherwise the size of casasEntrada
// counts, so a size of 3 means three places.
int casasClassica()
{
    const QVariant v = configuracaoEmpresa().codigos.value(QStringLiteral("CO_CASASENTRADA"));
    return v.isValid() && !v.isNull() ? std::max(0, v.toInt()) : int(configuracaoEmpresa().casasEntrada.size());
}

// Default behind pesquisaNota. It hands back the record key and drops the code, because
// LocalizarClick loads an invoice by key; an abandoned search that fills nothing gives an empty
// text.
QString buscarNotaClassica()
{
    QString codigo, registro;
    ui::PesquisaNotaEntradaProduto(QStringLiteral("TfrmNotaEntrada"), codigo, registro);
    return registro;
}

// Formatter of the item grid, for display alone: the cell editors read the edit role and the
// dataset keeps the full value.
QString formatarItemClassica(const QString& campo, const QVariant& v)
{
    // A null value stays blank instead of turning into 0,00, so an amount not yet worked out can
    // be told from a zero.
    if (v.isNull())
        return {};
    const QString c = campo.toUpper();
    // This test has to come before the prefix test below. IT_VLRUNITARIO also begins with IT_VLR
    // and would otherwise be shown with two places instead of the company's number.
    if (c == QLatin1String("IT_QUANTIDADE") || c == QLatin1String("IT_VLRUNITARIO"))
        return valorClassica(Decimal::fromString(db::Field::toText(v)), casasClassica());
    if (c.startsWith(QLatin1String("IT_VLR")) || c.startsWith(QLatin1String("IT_ALQ")))
        return valorClassica(Decimal::fromString(db::Field::toText(v)));
    return db::Field::toText(v);
}

// Default behind pesquisaProduto. Here the code is returned and the key is dropped, since the
// result goes into the product cell by the same path as a code typed by hand.
QString buscarProdutoClassica()
{
    QString codigo, registro;
    ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), codigo, QStringLiteral("P"),
                        configuracaoEmpresa().CECODEMP, QString(), registro);
    return codigo.trimmed();
}

// Default behind pesquisaSituacao, for the ICMS table when icms is true and the IPI table
// otherwise. PesquisaTributacaoClassica supplies the query, the table, the key and the name of the
// code column, so the two searches share this code.
QString buscarSituacaoClassica(bool icms)
{
    const PesquisaTributacaoAdicao p = PesquisaTributacaoClassica(icms);
    db::DataSet q(p.sql);
    const QString chave = ui::TfgpPesqQ::Pesquisar(&q, configuracaoEmpresa().CECODEMP, p.tabela, p.chave, p.titulo,
                                                   {}, {}, {}, p.preset);
    // Pesquisar returns a key, but the cell needs the situation code, which is read from the
    // query's current row. Without such a row the key itself is handed on, and an abandoned search
    // gives an empty text that the caller ignores.
    if (chave.isEmpty() || !q.isOpen() || q.isEmpty())
        return chave.trimmed();
    return q.field(p.colunaCodigo).asString().trimmed();
}

// The item grid's cells: only the typed columns edit, only while the invoice
// does, and a typed value goes through the form's checks.
class ModeloItensClassica : public ui::EditableDataSetModel {
public:
    // The names passed to the base class are the columns that may be typed in. IT_VLRSUBTOTAL,
    // IT_VLRIPI, IT_VLRBASEICMS and IT_VLRICMS are shown in the grid but left out here, so they
    // stay read only.
    ModeloItensClassica(db::DataSet* itens, TfrmNotaEntrada* form, QObject* pai)
        : ui::EditableDataSetModel(itens,
                                   {QStringLiteral("IT_PRODUTO"), QStringLiteral("IT_DESCRICAO"),
                                    QStringLiteral("IT_UNIDADE"), QStringLiteral("IT_QUANTIDADE"),
                                    QStringLiteral("IT_VLRUNITARIO"), QStringLiteral("IT_RTIPI"),
                                    QStringLiteral("IT_ALQIPI"), QStringLiteral("IT_ALQICMS"),
                                    QStringLiteral("IT_RTICMS")},
                                   pai),
          form_(form)
    {
    }
    // The invoice's state is asked on each call and not stored, so cells open and close for
    // editing as the invoice enters or leaves edit, without the model having to be told.
    Qt::ItemFlags flags(const QModelIndex& indice) const override
    {
        Qt::ItemFlags f = ui::EditableDataSetModel::flags(indice);
        if (!form_->dm().emEdicao())
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    // The base class's setData is deliberately bypassed: one typed value can change several
    // columns, so DigitarCelula writes the whole row itself. A false result means the value was
    // refused and the row's columns keep what they had. The flags are tested again because setData
    // can be called without the view having asked for them.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override
    {
        if (papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
            return false;
        return form_->DigitarCelula(indice.row(), fieldNameAt(indice.column()), valor.toString());
    }

private:
    // Not owned. The model is a child of the grid, and the form's destructor deletes the grid
    // while the form is still alive, so this pointer outlasts its use.
    TfrmNotaEntrada* form_;
};

// A cell's editor: Enter gives the value to the grid, which then moves on
// to the next column as Enter in the grid does.
class LinhaItemClassica : public QLineEdit {
public:
    LinhaItemClassica(QWidget* pai, QWidget* grade) : QLineEdit(pai), grade_(grade) {}

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        // QLineEdit handles the key first, so that its own validation and finishing signals have
        // run before Enter is looked at here.
        QLineEdit::keyPressEvent(evento);
        if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
            return;
        // QLineEdit leaves Enter unaccepted, and it would climb to the grid at once. Accepting it
        // keeps the grid from moving on twice, once now and once through the queued key below.
        evento->accept();
        // After the delegate's own queued commit of this value.
        QMetaObject::invokeMethod(
            grade_,
            [grade = grade_] {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(grade, &enter);
            },
            Qt::QueuedConnection);
    }

private:
    // The grid that receives the queued Enter. It is also the context of the queued call, so the
    // call is dropped if the grid is destroyed before it runs.
    QPointer<QWidget> grade_;
};

// The cell editors: the situation codes take three digits, the product the
// purchases code kind's mask; F2 inside an editor reaches the form.
class EditorItemClassica : public QStyledItemDelegate {
public:
    // An empty mask leaves the editor free. The parent has to be the grid itself, because
    // createEditor passes it on as the widget that will receive Enter.
    EditorItemClassica(QString mascara, QObject* filtro, QObject* pai)
        : QStyledItemDelegate(pai), mascara_(std::move(mascara)), filtro_(filtro)
    {
    }
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new LinhaItemClassica(pai, qobject_cast<QWidget*>(parent()));
        if (!mascara_.isEmpty())
            e->setInputMask(mascara_);
        // While a cell is being edited the keys go to the editor and not to the grid, so the
        // form's filter has to be installed on each editor as it is created.
        e->installEventFilter(filtro_);
        return e;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        static_cast<QLineEdit*>(editor)->setText(indice.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        const QString texto = static_cast<QLineEdit*>(editor)->text();
        // Text that was not changed is not written back. Otherwise merely opening and leaving a
        // cell would put its row into edit, run the checks and mark the row as altered, which can
        // bring up the serial number dialog.
        if (texto != indice.data(Qt::EditRole).toString())
            modelo->setData(indice, texto);
    }

private:
    QString mascara_;
    // The form, not owned by the delegate.
    QObject* filtro_;
};

}  // namespace

// Builds the pages, binders, searches and item events, reads the user's rights and ends by loading
// key 0. That last call has to stay last: it reaches the edits, the summary labels and both grids
// without testing them for null. The three searches start with the functions above and are
// members, so they can be exchanged later.
TfrmNotaEntrada::TfrmNotaEntrada(QWidget* parent)
    : QWidget(parent), pesquisaNota(&buscarNotaClassica), pesquisaProduto(&buscarProdutoClassica),
      pesquisaSituacao(&buscarSituacaoClassica)
{
    setObjectName(QStringLiteral("frmNotaEntrada"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Entrada"));
    // Kept as a function member so that the dialog can be replaced; itemPostado tests it first,
    // and an empty function means that no serials are asked for.
    abrirSeries = [this](int produto, int marca, int quantidade) {
        TFrmCadSerieEntrada d(this);
        d.InserirSeries(produto, marca, quantidade);
        ModalRunner::exec(d);
    };
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    TBtnIncluir = botaoClassica(this, "TBtnIncluir", QStringLiteral("&Incluir"));
    TBtnEditar = botaoClassica(this, "TBtnEditar", QStringLiteral("&Editar"));
    TBtnExcluir = botaoClassica(this, "TBtnExcluir", QStringLiteral("E&xcluir"));
    TBtnLocalizar = botaoClassica(this, "TBtnLocalizar", QStringLiteral("  &Localizar  "));
    sbVerLog = botaoClassica(this, "sbVerLog", QStringLiteral("Ver Log"));
    for (QPushButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, sbVerLog})
        barra->addWidget(b);
    barra->addStretch(1);
    raiz->addLayout(barra);

    paginas = new QTabWidget(this);
    paginas->setObjectName(QStringLiteral("paginas"));
    raiz->addWidget(paginas, 1);

    // " Nota Fiscal ": the header and the items.
    auto* nota = new QWidget(paginas);
    auto* notaLayout = new QVBoxLayout(nota);
    auto* cab = new QGridLayout;
    edtNumero = campoClassica(nota, "edtNumero", 80);
    edtNumero->setMaxLength(6);
    edtSerie = campoClassica(nota, "edtSerie", 40);
    edtEspecie = campoClassica(nota, "edtEspecie", 50);
    rbFornecedor = new QRadioButton(QStringLiteral("Fornecedor"), nota);
    rbFornecedor->setObjectName(QStringLiteral("rbFornecedor"));
    rbCliente = new QRadioButton(QStringLiteral("Cliente"), nota);
    rbCliente->setObjectName(QStringLiteral("rbCliente"));
    rbFornecedor->setChecked(true);
    edtParte = campoClassica(nota, "edtParte", 80);
    edtParte->setMaxLength(5);
    lblParte = rotuloClassica(nota, "lblParte");
    edtEmissao = campoClassica(nota, "edtEmissao", 100);
    edtEntrada = campoClassica(nota, "edtEntrada", 100);
    // Text under this mask keeps its slashes even when nothing is typed, so an empty date reads as
    // "//". It parses to an invalid QDate in GravarClick, which is how a missing date reaches the
    // save.
    edtEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    edtEntrada->setInputMask(QStringLiteral("99/99/9999;_"));
    edtOperacao = campoClassica(nota, "edtOperacao", 80);
    lblOperacao = rotuloClassica(nota, "lblOperacao");
    edtNatureza = campoClassica(nota, "edtNatureza", 80);
    edtNatureza->setMaxLength(4);
    lblNatureza = rotuloClassica(nota, "lblNatureza");
    edtFormaPagto = campoClassica(nota, "edtFormaPagto", 80);
    edtFormaPagto->setMaxLength(5);
    lblFormaPagto = rotuloClassica(nota, "lblFormaPagto");
    edtCondicao = campoClassica(nota, "edtCondicao", 100);
    edtTransportadora = campoClassica(nota, "edtTransportadora", 80);
    lblTransportadora = rotuloClassica(nota, "lblTransportadora");
    edtEmpresaOrigem = campoClassica(nota, "edtEmpresaOrigem", 80);
    lblEmpresaOrigem = new QLabel(QStringLiteral("Empresa Origem....."), nota);
    edtPedido = campoClassica(nota, "edtPedido", 80);
    ckIpiNaBase = new QCheckBox(QStringLiteral("Incluir IPI na Base ICMS"), nota);
    ckIpiNaBase->setObjectName(QStringLiteral("ckIpiNaBase"));
    // Row of the layout being filled. The last widget of each row carries the l++, so a widget
    // added after it lands in the next row; a new field has to go before the one that increments.
    int l = 0;
    cab->addWidget(new QLabel(QStringLiteral("Número"), nota), l, 0);
    cab->addWidget(edtNumero, l, 1);
    cab->addWidget(new QLabel(QString::fromUtf8("Série"), nota), l, 2);
    cab->addWidget(edtSerie, l, 3);
    cab->addWidget(new QLabel(QString::fromUtf8("Espécie"), nota), l, 4);
    cab->addWidget(edtEspecie, l++, 5);
    cab->addWidget(rbFornecedor, l, 0);
    cab->addWidget(rbCliente, l, 1);
    cab->addWidget(edtParte, l, 2);
    cab->addWidget(lblParte, l++, 3, 1, 3);
    cab->addWidget(new QLabel(QString::fromUtf8("Emissão"), nota), l, 0);
    cab->addWidget(edtEmissao, l, 1);
    cab->addWidget(new QLabel(QStringLiteral("Entrada"), nota), l, 2);
    cab->addWidget(edtEntrada, l, 3);
    cab->addWidget(new QLabel(QStringLiteral("Pedido"), nota), l, 4);
    cab->addWidget(edtPedido, l++, 5);
    const std::tuple<const char*, QLineEdit*, QLabel*> codigos[] = {
        {"Operação", edtOperacao, lblOperacao},
        {"Natureza", edtNatureza, lblNatureza},
        {"Forma Pagto", edtFormaPagto, lblFormaPagto},
        {"Transportadora", edtTransportadora, lblTransportadora},
    };
    for (const auto& [rotulo, edit, label] : codigos) {
        cab->addWidget(new QLabel(QString::fromUtf8(rotulo), nota), l, 0);
        cab->addWidget(edit, l, 1);
        cab->addWidget(label, l++, 2, 1, 4);
    }
    cab->addWidget(new QLabel(QStringLiteral("Data Pagto"), nota), l, 0);
    cab->addWidget(edtCondicao, l, 1);
    cab->addWidget(ckIpiNaBase, l++, 2, 1, 2);
    cab->addWidget(lblEmpresaOrigem, l, 0);
    cab->addWidget(edtEmpresaOrigem, l++, 1);
    cab->setColumnStretch(5, 1);
    notaLayout->addLayout(cab);

    dbgItens = new ui::TKvDBGrid(nota);
    dbgItens->setObjectName(QStringLiteral("dbgItens"));
    dbgItens->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgItens->verticalHeader()->hide();
    // A cell edits when typed into or double-clicked; moving the cursor
    // opens no editor (F2 is the form's search, not the editor's key).
    dbgItens->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::AnyKeyPressed);
    dbgItens->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Lets Enter move to the next column. LinhaItemClassica counts on this when it sends the grid
    // an Enter after a value has been typed.
    dbgItens->EnterAvanca = true;
    dbgItens->installEventFilter(this);
    // The model is a child of the grid, so deleting the grid in the destructor takes the model
    // with it, before the dataset they both read is gone.
    modeloItens_ = new ModeloItensClassica(&dm_.QuNfItens, this, dbgItens);
    const std::pair<const char*, const char*> colunas[] = {
        {"IT_PRODUTO", "Produto"},       {"IT_DESCRICAO", "Descrição"},
        {"IT_UNIDADE", "UND"},           {"IT_QUANTIDADE", "Quant."},
        {"IT_VLRUNITARIO", "Valor Unitário"}, {"IT_VLRSUBTOTAL", "Valor tot. dos produtos"},
        {"IT_RTIPI", "RT IPI"},          {"IT_ALQIPI", "Alq. IPI"},
        {"IT_VLRIPI", "Valor IPI"},      {"IT_VLRBASEICMS", "Base ICMS"},
        {"IT_ALQICMS", "Alq. ICMS"},     {"IT_RTICMS", "RT ICMS"},
        {"IT_VLRICMS", "Valor ICMS"},
    };
    QStringList campos;
    for (const auto& [campo, titulo] : colunas) {
        campos << QString::fromLatin1(campo);
        modeloItens_->setTitle(campos.last(), QString::fromUtf8(titulo));
    }
    modeloItens_->setColumns(campos);
    modeloItens_->setFormatter(formatarItemClassica);
    dbgItens->setDataSetModel(modeloItens_);
    // The three IPI columns start hidden and are brought out by DigitarCelula once a recalculation
    // reports that they are needed.
    mostrarColunasIpi(false);
    // Product, description and unit as wide as their codes and texts.
    const std::pair<const char*, int> larguras[] = {{"IT_PRODUTO", 13}, {"IT_DESCRICAO", 40}, {"IT_UNIDADE", 4}};
    // Widths follow the font: with an average character of 7 pixels, the 13 characters of
    // IT_PRODUTO give 13 * 7 + 8 = 99 pixels. The columns are looked up by name, so reordering the
    // list above doesn't disturb them.
    for (const auto& [campo, caracteres] : larguras)
        dbgItens->setColumnWidth(int(campos.indexOf(QLatin1String(campo))),
                                 dbgItens->fontMetrics().averageCharWidth() * caracteres + 8);
    dbgItens->setCodGrid(grids::kItensNotaClassica.number);
    dbgItens->setCodUsu(users::loggedUser().id());
    auto* menuItens = new QMenu(dbgItens);
    menuItens->setObjectName(QStringLiteral("pmItens"));
    connect(menuItens->addAction(QStringLiteral("Ver Log")), &QAction::triggered, this,
            &TfrmNotaEntrada::VerLogItemClick);
    dbgItens->setPopupMenu(menuItens);
    dbgItens->setAddMenu(true);
    // The situation codes are up to three digits; the purchases code kind
    // "1" types a product as six digits, a dash and two (each digit may be
    // left blank, as the old masks allowed).
    const auto coluna = [campos](const char* c) { return int(campos.indexOf(QLatin1String(c))); };
    for (const char* c : {"IT_RTIPI", "IT_RTICMS"})
        dbgItens->setItemDelegateForColumn(coluna(c), new EditorItemClassica(QStringLiteral("000;_"), this, dbgItens));
    const bool comDigito = configuracaoEmpresa().tipoCodigoCompras.trimmed() == QLatin1String("1");
    auto* editor = new EditorItemClassica(comDigito ? QStringLiteral("000000\\-00; ") : QString(), this, dbgItens);
    // Columns without a delegate of their own get one here, so that F2 and Enter behave alike in
    // every cell. The two situation columns were served above and are skipped by the test.
    for (int c = 0; c < campos.size(); ++c)
        if (!dbgItens->itemDelegateForColumn(c))
            dbgItens->setItemDelegateForColumn(c, c == coluna("IT_PRODUTO")
                                                      ? editor
                                                      : new EditorItemClassica(QString(), this, dbgItens));
    notaLayout->addWidget(dbgItens, 1);


    // Two lines of volumes: mark, number, quantity, kind, gross and net weight.
    auto* volumes = new QGridLayout;
    const char* titulosVolume[] = {"Marca", "Número", "Quantidade", "Espécie", "Peso Bruto", "Peso Líquido"};
    for (int c = 0; c < 6; ++c)
        volumes->addWidget(new QLabel(QString::fromUtf8(titulosVolume[c]), nota), 0, c);
    // Widgets are indexed from 0 and the columns numbered from 1: the first pass fills edtMarca[0]
    // and ties it to NF_MARCA1, the second edtMarca[1] and NF_MARCA2.
    for (int v = 0; v < 2; ++v) {
        const QString n = QString::number(v + 1);
        edtMarca[v] = campoClassica(nota, qPrintable("edtMarca" + n), 90);
        edtMarca[v]->setMaxLength(10);
        edtNumeroVolume[v] = campoClassica(nota, qPrintable("edtNumeroVolume" + n), 90);
        edtNumeroVolume[v]->setMaxLength(10);
        // Watched so that the form's filter can skip the rest of a volume line whose mark was left
        // blank.
        edtNumeroVolume[v]->installEventFilter(this);
        edtQuantidadeVolume[v] = campoClassica(nota, qPrintable("edtQuantidadeVolume" + n), 90);
        cbEspecie[v] = new QComboBox(nota);
        cbEspecie[v]->setObjectName("cbEspecie" + n);
        cbEspecie[v]->setEditable(true);
        cbEspecie[v]->lineEdit()->setMaxLength(20);
        edtPesoBruto[v] = campoClassica(nota, qPrintable("edtPesoBruto" + n), 90);
        edtPesoLiquido[v] = campoClassica(nota, qPrintable("edtPesoLiquido" + n), 90);
        const QList<QWidget*> linhaVolume{edtMarca[v],   edtNumeroVolume[v], edtQuantidadeVolume[v],
                                          cbEspecie[v],  edtPesoBruto[v],    edtPesoLiquido[v]};
        for (int c = 0; c < linhaVolume.size(); ++c)
            volumes->addWidget(linhaVolume.at(c), v + 1, c);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_MARCA" + n, edtMarca[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_NUMERO" + n, edtNumeroVolume[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_QUANTIDADE" + n, edtQuantidadeVolume[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_ESPESIE" + n, cbEspecie[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_PESOBRUTO" + n, edtPesoBruto[v]);
        new db::FieldBinder(&dm_.QuNfEntrada, "NF_PESOLIQ" + n, edtPesoLiquido[v]);
    }
    volumes->setColumnStretch(6, 1);
    notaLayout->addLayout(volumes);

    auto* valores = new QHBoxLayout;
    edtFrete = campoClassica(nota, "edtFrete", 90);
    edtSeguro = campoClassica(nota, "edtSeguro", 90);
    edtOutras = campoClassica(nota, "edtOutras", 90);
    edtIcmsRetido = campoClassica(nota, "edtIcmsRetido", 90);
    edtPercDesconto = campoClassica(nota, "edtPercDesconto", 60);
    edtDesconto = campoClassica(nota, "edtDesconto", 90);
    edtTotal = campoClassica(nota, "edtTotal", 110);
    edtTotal->setReadOnly(true);
    const std::pair<const char*, QLineEdit*> camposValor[] = {
        {"Valor Frete", edtFrete},       {"Valor Seguro", edtSeguro}, {"Valor Outras Despesas", edtOutras},
        {"ICMS Retido", edtIcmsRetido},  {"% Desc.", edtPercDesconto}, {"Valor", edtDesconto},
        {"Total", edtTotal},
    };
    for (const auto& [rotulo, edit] : camposValor) {
        valores->addWidget(new QLabel(QString::fromUtf8(rotulo), nota));
        valores->addWidget(edit);
    }
    valores->addStretch(1);
    notaLayout->addLayout(valores);
    paginas->addTab(nota, QStringLiteral(" Nota Fiscal "));

    // " Resumo da Nota Fiscal ": the header's sums, read only.
    auto* pagResumo = new QWidget(paginas);
    auto* formResumo = new QFormLayout(pagResumo);
    // The labels are stored in resumo under these column names, and mostrarTotais looks them up by
    // the same names without testing the result. A name dropped or changed here has to be changed
    // there as well.
    const std::pair<const char*, const char*> somas[] = {
        {"NF_VLRBASEICMS", "Base ICMS"},        {"NF_VLRICMS", "Valor ICMS"},
        {"NF_VLRISENTASICMS", "Isentas ICMS"},  {"NF_VLROUTRASICMS", "Outras ICMS"},
        {"NF_VLRBASEIPI", "Base IPI"},          {"NF_VLRIPI", "Valor IPI"},
        {"NF_VLRISENTASIPI", "Isentas IPI"},    {"NF_VLROUTRASIPI", "Outras IPI"},
        {"NF_VLRSUBTOTAL", "Total dos Produtos"}, {"NF_VLRTOTALNF", "Total da Nota"},
    };
    for (const auto& [coluna, rotulo] : somas) {
        auto* v = rotuloClassica(pagResumo, coluna);
        resumo.insert(QLatin1String(coluna), v);
        formResumo->addRow(QString::fromUtf8(rotulo), v);
    }
    paginas->addTab(pagResumo, QStringLiteral(" Resumo da Nota Fiscal "));

    // "Contas a Pagar": the invoice's titles.
    auto* pagTitulos = new QWidget(paginas);
    auto* titLayout = new QVBoxLayout(pagTitulos);
    // Owned by the form and filled by abrirTitulos; the grid below only shows it and edits
    // nothing.
    titulos_ = new db::DataSet(this);
    dbgTitulos = new ui::TKvDBGrid(pagTitulos);
    dbgTitulos->setObjectName(QStringLiteral("dbgTitulos"));
    dbgTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* modeloTitulos = new db::DataSetModel(titulos_, dbgTitulos);
    const std::pair<const char*, const char*> titulosColunas[] = {
        {"CFCODIGO", "Fornecedor"},     {"CT_REGISTRO", "C.Corrente"},      {"TI_DUPLICATA", "Nota Fiscal"},
        {"OC_REGISTRO", "Ord. Compra"}, {"TP_REGISTRO", "Tipo"},            {"PARCELA", "Parcela"},
        {"TI_DTAEMISSAO", "Emissão"},   {"TI_DTAVENCIMENTO", "Vencimento"}, {"TI_DTABAIXA", "Baixa"},
        {"TI_VLRTITULO", "Valor"},
    };
    QStringList camposTitulos;
    for (const auto& [campo, titulo] : titulosColunas) {
        camposTitulos << QLatin1String(campo);
        modeloTitulos->setTitle(QLatin1String(campo), QString::fromUtf8(titulo));
    }
    modeloTitulos->setColumns(camposTitulos);
    // Of the title columns TI_VLRTITULO alone is an amount and is shown with two places; a null
    // amount falls through to the plain text.
    modeloTitulos->setFormatter([](const QString& campo, const QVariant& v) {
        if (campo.compare(QLatin1String("TI_VLRTITULO"), Qt::CaseInsensitive) == 0 && !v.isNull())
            return valorClassica(Decimal::fromString(db::Field::toText(v)));
        return db::Field::toText(v);
    });
    dbgTitulos->setDataSetModel(modeloTitulos);
    lblValorTitulos = rotuloClassica(pagTitulos, "lblValorTitulos");
    titLayout->addWidget(dbgTitulos, 1);
    connect(dbgTitulos, &QAbstractItemView::doubleClicked, this, &TfrmNotaEntrada::TituloClick);
    titLayout->addWidget(lblValorTitulos);
    paginas->addTab(pagTitulos, QStringLiteral("Contas a Pagar"));

    auto* baixo = new QHBoxLayout;
    BtnGravar = botaoClassica(this, "BtnGravar", QStringLiteral("&Gravar"));
    BtnCancelar = botaoClassica(this, "BtnCancelar", QStringLiteral("&Cancelar"));
    BtnSair = botaoClassica(this, "BtnSair", QStringLiteral("&Sair"));
    baixo->addStretch(1);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        baixo->addWidget(b);
    raiz->addLayout(baixo);

    // These columns hold just what is typed, so a binder is enough. The party, operation, nature
    // and carrier show a code while their column holds a record key, which is why those are
    // written by the Exit handlers instead.
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_NUMERO"), edtNumero);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_SERIE"), edtSerie);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_ESPECIE"), edtEspecie);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_CONDICAO"), edtCondicao);
    new db::FieldBinder(&dm_.QuNfEntrada, QStringLiteral("NF_EMPRESAORI"), edtEmpresaOrigem);

    connect(TBtnIncluir, &QPushButton::clicked, this, &TfrmNotaEntrada::IncluirClick);
    connect(TBtnEditar, &QPushButton::clicked, this, &TfrmNotaEntrada::EditarClick);
    connect(TBtnExcluir, &QPushButton::clicked, this, &TfrmNotaEntrada::ExcluirClick);
    connect(TBtnLocalizar, &QPushButton::clicked, this, &TfrmNotaEntrada::LocalizarClick);
    connect(sbVerLog, &QPushButton::clicked, this, &TfrmNotaEntrada::VerLogClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmNotaEntrada::GravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmNotaEntrada::CancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // editingFinished comes on Enter as well as on loss of focus, so the handlers below can run
    // again on unchanged text and have to give the same result when they do.
    connect(edtParte, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::ParteExit);
    connect(edtOperacao, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::OperacaoExit);
    connect(edtNatureza, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::NaturezaExit);
    connect(edtFormaPagto, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::FormaPagtoExit);
    connect(edtTransportadora, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::TransportadoraExit);
    connect(edtPedido, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::PedidoExit);
    // Left through its focus: a masked edit holding no whole date finishes
    // no editing.
    edtCondicao->installEventFilter(this);
    // One handler serves the six edits because they depend on each other: a change in any of them
    // means a new discount or total.
    for (QLineEdit* e : {edtFrete, edtSeguro, edtOutras, edtIcmsRetido, edtPercDesconto, edtDesconto})
        connect(e, &QLineEdit::editingFinished, this, &TfrmNotaEntrada::ValoresExit);
    // Showing a loaded invoice also ticks or clears this box. The editando() test keeps that from
    // writing to a header that is only being browsed.
    connect(ckIpiNaBase, &QCheckBox::toggled, this, [this](bool marcado) {
        if (editando())
            dm_.QuNfEntrada.setValue(QStringLiteral("NF_USO_CONSUMO"),
                                     marcado ? QStringLiteral("S") : QStringLiteral("N"));
    });
    // Another kind of party: the typed code is looked up again under it, so
    // the header's party, its name and (of a supplier) the state's rate
    // follow; a new invoice also takes the party's carrier and term.
    connect(rbCliente, &QRadioButton::toggled, this, [this](bool cliente) {
        // Loading an invoice also switches this button; while browsing, that must not change the
        // header or look the party up again.
        if (!editando())
            return;
        dm_.QuNfEntrada.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), cliente ? QStringLiteral("C") : QStringLiteral("F"));
        ParteExit();
    });
    // The search buttons (and F2) of the typed codes: the chosen code goes
    // into its edit and is checked as when it is left.
    const auto pesquisa = [this](QLineEdit* campo, const char* nome, std::function<void(QString&, QString&)> buscar,
                                 void (TfrmNotaEntrada::*sair)()) {
        // The lambda is kept by the button and outlives this constructor, so it captures the edit,
        // the search and the handler by value.
        ui::adicionarPesquisa(campo, QLatin1String(nome), [this, campo, buscar, sair] {
            if (!editando())
                return;
            QString codigo, registro;
            buscar(codigo, registro);
            // No code means that the search was given up: the text already in the edit stays and
            // its handler is not run.
            if (codigo.trimmed().isEmpty())
                return;
            campo->setText(codigo.trimmed());
            // setText emits no editingFinished, so the handler has to be called here for the
            // chosen code to be checked and written. A null handler would just leave the code in
            // the edit.
            if (sair)
                (this->*sair)();
        });
    };
    // Copied into the lambdas below, so the searches go on using the company that was current when
    // the form was built.
    const QString empresa = configuracaoEmpresa().CECODEMP;
    pesquisa(
        edtParte, "btnParte",
        [this, empresa](QString& c, QString& r) {
            // The kind of party is read when the button is pressed, so the search follows
            // whichever radio button is chosen at that moment.
            if (rbCliente->isChecked()) {
                ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), c, empresa, QString(), r);
            } else {
                users::loggedUser().dados().SetEmpresaFornecedor(true);
                ui::PesquisaFornecedor(QStringLiteral("TfrmCadFornecedor"), c, r);
            }
        },
        &TfrmNotaEntrada::ParteExit);
    pesquisa(
        edtOperacao, "btnOperacao",
        [empresa](QString& c, QString& r) {
            ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), c, empresa, QString(), r);
        },
        &TfrmNotaEntrada::OperacaoExit);
    pesquisa(
        edtNatureza, "btnNatureza",
        [](QString& c, QString& r) { ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), c, r); },
        &TfrmNotaEntrada::NaturezaExit);
    pesquisa(
        edtFormaPagto, "btnFormaPagto",
        [](QString& c, QString& r) { ui::PesquisaFormaPagamento(QStringLiteral("TfrmCadFormaPagto"), c, r); },
        &TfrmNotaEntrada::FormaPagtoExit);
    pesquisa(
        edtTransportadora, "btnTransportadora",
        [](QString& c, QString& r) { ui::PesquisaTransportadora(QStringLiteral("TfrmCadTransportadora"), c, r); },
        &TfrmNotaEntrada::TransportadoraExit);
    pesquisa(
        edtPedido, "btnPedido",
        [empresa](QString& c, QString& r) { ui::PesquisaPedidoCompra(QString(), c, empresa, r); },
        &TfrmNotaEntrada::PedidoExit);
    ui::enterAvancaCampo(this);
    ligarEventosItens();
    // Leaving the grid for another field of the form posts the row typed.
    focoGrade_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const auto naGrade = [this](QWidget* w) { return w && (w == dbgItens || dbgItens->isAncestorOf(w)); };
        // agora is null when the application loses the focus, and a dialog or message box has
        // another window. Neither may post the row, or looking something up halfway through an
        // item would end its editing.
        if (naGrade(antes) && agora && !naGrade(agora) && agora->window() == window())
            SairDaGrade();
    });

    // configModulos hands out a shared object. The form's name has to be set before the rights are
    // loaded, and the results are copied into members at once because another form can load its
    // own rights into the same object.
    users::TConfigModulos& direitos = users::configModulos();
    direitos.NomeForm = QStringLiteral("frmNotaEntrada");
    try {
        direitos.CarregarPermissoesForm();
        incluir_ = direitos.Incluir;
        editar_ = direitos.Editar;
        excluir_ = direitos.Excluir;
        localizar_ = direitos.Localizar;
        verLog_ = direitos.VisualizaLog;
    } catch (const db::DatabaseError&) {
        // No rights can be read: every command stays off.
    }
    resize(1100, 700);
    CarregarNota(0);
}

// Takes the form apart in a fixed order. The focus connection goes first, since deleting the grid
// can move the focus and would call SairDaGrade.
TfrmNotaEntrada::~TfrmNotaEntrada()
{
    // The grid and its model read the items, which go before the children.
    disconnect(focoGrade_);
    // The handlers capture this form and reach its totals and widgets, so they are emptied before
    // the dataset is destroyed along with the other members.
    db::DataSet& itens = dm_.QuNfItens;
    for (db::DataSet::Event* e : {&itens.afterInsert, &itens.afterEdit, &itens.beforePost, &itens.afterPost,
                                  &itens.beforeCancel, &itens.afterCancel, &itens.beforeDelete, &itens.afterDelete})
        *e = nullptr;
    delete dbgItens;
}

// The state belongs to dm_ and the form keeps no copy of it, so the buttons have to be refreshed
// through habilitar() after a step that changes it.
bool TfrmNotaEntrada::editando() const
{
    return dm_.emEdicao();
}

// Loads an invoice by its key and redraws everything that depends on it. A failed load is
// reported, but the redraw goes on with whatever dm_ then holds, so the screen does not keep
// showing the former invoice's sums and buttons.
void TfrmNotaEntrada::CarregarNota(int registro)
{
    try {
        dm_.CarregarNota(registro);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
    }
    // The sums start from the stored header and are not added up from the items. From here on they
    // move by differences, so every item change has to pass through the item events. Without an
    // invoice they start at zero.
    totais_ = dm_.QuNfEntrada.isEmpty() ? TotaisCorrentesNota() : TotaisCorrentesNota::lerCabecalho(dm_.QuNfEntrada);
    // The kinds of volume already used, for both lines.
    const QStringList especies = EspeciesDeVolume();
    for (QComboBox* c : cbEspecie) {
        // Clearing an editable combo also empties its text. The text is saved and put back, and
        // the combo's signals are blocked so that refilling the list is not taken for a choice by
        // the user.
        const QString atual = c->currentText();
        const QSignalBlocker quieto(c);
        c->clear();
        c->addItems(especies);
        c->setEditText(atual);
    }
    mostrarCabecalho();
    abrirTitulos();
    habilitar();
}

// Sets the commands by two conditions: whether the invoice is being edited, and whether a stored
// one is on the screen. Each command also needs its right, so a right that could not be read
// leaves its button off.
void TfrmNotaEntrada::habilitar()
{
    const bool edita = editando();
    const bool temNota = dm_.registroNota() > 0 && !edita;
    TBtnIncluir->setEnabled(!edita && incluir_);
    TBtnEditar->setEnabled(temNota && editar_);
    TBtnExcluir->setEnabled(temNota && excluir_);
    TBtnLocalizar->setEnabled(!edita && localizar_);
    BtnSair->setEnabled(!edita);
    sbVerLog->setVisible(verLog_);
    sbVerLog->setEnabled(temNota);
    BtnGravar->setEnabled(edita);
    BtnCancelar->setEnabled(edita);
    // The header and summary pages are closed while browsing. The titles page is not touched, so a
    // title can still be opened by double-click without editing the invoice.
    paginas->widget(0)->setEnabled(edita);
    paginas->widget(1)->setEnabled(edita);
}

// Fills the edits that have no binder, turning the record keys of the header into codes and names.
// totais_ has to be up to date beforehand, because the final mostrarTotais prints it over the
// discount and the total.
void TfrmNotaEntrada::mostrarCabecalho()
{
    const db::DataSet& n = dm_.QuNfEntrada;
    const bool vazio = !n.isOpen() || n.isEmpty();
    for (QLineEdit* e : {edtParte, edtOperacao, edtNatureza, edtFormaPagto, edtTransportadora, edtEmissao,
                         edtEntrada, edtPedido})
        e->clear();
    for (QLabel* r : {lblParte, lblOperacao, lblNatureza, lblFormaPagto, lblTransportadora})
        r->clear();
    // With no invoice the amounts are blank, while an invoice without a value in the column shows
    // whatever a null reads as through asDecimal.
    const auto valorCampo = [&n, vazio](const char* c) {
        return vazio ? QString() : valorClassica(n.field(QLatin1String(c)).asDecimal());
    };
    edtFrete->setText(valorCampo("NF_VLRFRETE"));
    edtSeguro->setText(valorCampo("NF_VLRSEGURO"));
    edtOutras->setText(valorCampo("NF_VLROUTRASDESP"));
    edtIcmsRetido->setText(valorCampo("NF_ICMSRETIDO"));
    edtDesconto->setText(valorCampo("NF_DESCONTO"));
    // A null percentage must stay blank. ValoresExit takes any text here, even 0,00, as a sign
    // that the discount is to be worked out from the percentage, and would then overwrite a
    // discount typed as a value.
    edtPercDesconto->setText(vazio || n.field(QStringLiteral("NF_PERCDESCONTO")).isNull()
                                 ? QString()
                                 : valorClassica(n.field(QStringLiteral("NF_PERCDESCONTO")).asDecimal()));
    if (!vazio) {
        const bool cliente = n.field(QStringLiteral("NF_TIPO_CLI_FOR")).asString().trimmed() == QLatin1String("C");
        (cliente ? rbCliente : rbFornecedor)->setChecked(true);
        // The header holds the party's key and the screen its reduced code. The document number is
        // kept aside because GravarClick passes it to the save.
        if (const auto p = ParteDaNota(int(n.field(QStringLiteral("CFCODIGO")).asInteger()), cliente)) {
            edtParte->setText(p->reduzido);
            lblParte->setText(p->nome);
            documentoParte_ = p->cnpj;
        }
        const auto data = [&n](const char* c) {
            return n.field(QLatin1String(c)).asDate().toString(QStringLiteral("dd/MM/yyyy"));
        };
        edtEmissao->setText(data("NF_DTAEMISSAO"));
        edtEntrada->setText(data("NF_DTAENTRADA"));
        const std::tuple<const char*, const char*, QLineEdit*, QLabel*> codigos[] = {
            {"OPENTRADA", "OE_REGISTRO", edtOperacao, lblOperacao},
            {"NATUREZAOPE", "NO_REGISTRO", edtNatureza, lblNatureza},
            {"FORMAPAGTO", "FO_REGISTRO", edtFormaPagto, lblFormaPagto},
            {"TRANSPORTADORA", "TR_REGISTRO", edtTransportadora, lblTransportadora},
        };
        // Each header column holds the key of a row in the named table. If no row is found, the
        // edit and its label stay blank from the clearing above.
        for (const auto& [tabela, coluna, edit, label] : codigos)
            if (const auto c = CodigoPorRegistro(tabela, int(n.field(QLatin1String(coluna)).asInteger()))) {
                edit->setText(c->codigo);
                label->setText(c->descricao);
            }
        ckIpiNaBase->setChecked(n.field(QStringLiteral("NF_USO_CONSUMO")).asString().trimmed() ==
                                QLatin1String("S"));
    }
    // Has to come after the loop above, since it depends on the nature code just put into the
    // edit.
    const bool origem = NaturezaComEmpresaOrigem(edtNatureza->text());
    edtEmpresaOrigem->setVisible(origem);
    lblEmpresaOrigem->setVisible(origem);
    mostrarTotais();
}

// Shows the running sums in totais_, not the dataset, so it has to be called after totais_ has
// changed. The same column names serve as keys of resumo.
void TfrmNotaEntrada::mostrarTotais()
{
    const std::pair<const char*, const Decimal*> somas[] = {
        {"NF_VLRBASEICMS", &totais_.baseIcms},       {"NF_VLRICMS", &totais_.icms},
        {"NF_VLRISENTASICMS", &totais_.isentasIcms}, {"NF_VLROUTRASICMS", &totais_.outrasIcms},
        {"NF_VLRBASEIPI", &totais_.baseIpi},         {"NF_VLRIPI", &totais_.ipi},
        {"NF_VLRISENTASIPI", &totais_.isentasIpi},   {"NF_VLROUTRASIPI", &totais_.outrasIpi},
        {"NF_VLRSUBTOTAL", &totais_.subtotal},       {"NF_VLRTOTALNF", &totais_.total},
    };
    for (const auto& [coluna, v] : somas)
        resumo.value(QLatin1String(coluna))->setText(valorClassica(*v));
    edtTotal->setText(valorClassica(totais_.total));
    // The discount edit is rewritten each time because a percentage can have changed the value
    // since it was typed.
    edtDesconto->setText(valorClassica(totais_.desconto));
}

// Lists the titles of the invoice, or of its purchase order, and keeps their sum for the
// comparison in TituloClick. An empty header counts as order 0.
void TfrmNotaEntrada::abrirTitulos()
{
    const db::DataSet& n = dm_.QuNfEntrada;
    const int ordem = n.isOpen() && !n.isEmpty() ? int(n.field(QStringLiteral("OC_REGISTRO")).asInteger()) : 0;
    try {
        AbrirTitulosNotaClassica(*titulos_, dm_.registroNota(), ordem);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
    }
    somaTitulos_ = SomaTitulosNotaClassica(*titulos_);
    lblValorTitulos->setText(QStringLiteral("Valor da Nota Fiscal: ") + valorClassica(somaTitulos_));
}

void TfrmNotaEntrada::TituloClick()
{
    if (!titulos_->isOpen() || titulos_->isEmpty()) {
        MessageService::error(QStringLiteral("Supervisor"),
                              QStringLiteral("Não existem lançamentos no financeiro para esta Nota Fiscal."));
        return;
    }
    // Without a current cell the row is -1, which becomes 0, the first title; with three titles, a
    // row of 5 would become 2. The upper limit is never below 0, because an empty list has already
    // returned.
    const int linha = std::clamp(dbgTitulos->currentIndex().row(), 0, titulos_->recordCount() - 1);
    finance::bank::PayableTitleShowRequest pedido;
    pedido.registro = titulos_->value(linha, titulos_->fieldIndex(QStringLiteral("TI_REGISTRO"))).toInt();
    pedido.empresa = configuracaoEmpresa().CECODEMP;
    ui::openForm(this, kPagarTit, pedido);
    // The title may have been changed in its own form. Loading the invoice again also renews
    // somaTitulos_, which the comparison below depends on.
    CarregarNota(dm_.registroNota());
    const Decimal total = dm_.QuNfEntrada.isEmpty() ? Decimal()
                                                     : dm_.QuNfEntrada.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal();
    // Compared at two places: a difference of 0.01 brings the warning, one of 0.001 does not.
    if (!(total - somaTitulos_).rounded(2).isZero())
        MessageService::warning(QStringLiteral("Supervisor"),
                                QStringLiteral("O Valor Total das parcelas gravadas no Contas a Pagar \rnão Confere "
                                               "com o valor da ordem de compra."));
}

// Starts a new invoice. The screen is cleared from the new row first, and the nature, the dates
// and the kind of party are put in afterwards, since mostrarCabecalho would wipe them.
void TfrmNotaEntrada::IncluirClick()
{
    QVariant natureza;
    // Read before Incluir replaces the row on the screen: the new invoice starts with the nature
    // of the one being shown. With none shown the value is invalid and counts as key 0 below.
    if (dm_.QuNfEntrada.isOpen() && !dm_.QuNfEntrada.isEmpty())
        natureza = dm_.QuNfEntrada.value(QStringLiteral("NO_REGISTRO"));
    try {
        dm_.Incluir(natureza);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    // The former invoice's sums, state rate and document number must not pass into the new one,
    // and the sums have to be zero before mostrarCabecalho prints them.
    totais_ = {};
    aliquotaEstado_ = {};
    documentoParte_.clear();
    mostrarCabecalho();
    if (const auto c = NaturezaClassicaPorRegistro(natureza.toInt())) {
        edtNatureza->setText(c->codigo);
        lblNatureza->setText(c->descricao);
    }
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Today's date goes into the edits and not into the header row; GravarClick parses both dates
    // from the text.
    edtEmissao->setText(hoje);
    edtEntrada->setText(hoje);
    // If a client's invoice was on the screen this fires the toggled handler. The invoice is
    // already in insert by now, so the header's NF_TIPO_CLI_FOR becomes F along with the button.
    rbFornecedor->setChecked(true);
    paginas->setCurrentIndex(0);
    habilitar();
    edtNumero->setFocus();
}

void TfrmNotaEntrada::EditarClick()
{
    if (dm_.registroNota() == 0)
        return;
    dm_.Editar();
    // ParteExit stored the supplier's state rate in this column. Taking it from there lets items
    // typed now use the rate of the invoice without the supplier being looked up again.
    aliquotaEstado_ = dm_.QuNfEntrada.field(QStringLiteral("NF_ALQICMS")).asDecimal();
    totais_ = TotaisCorrentesNota::lerCabecalho(dm_.QuNfEntrada);
    paginas->setCurrentIndex(0);
    habilitar();
    edtNumero->setFocus();
}

// Turns the reduced code into the party's key. A blank or unknown code empties CFCODIGO without a
// message, so the user can move on; the save can name CFCODIGO as the field to return to.
void TfrmNotaEntrada::ParteExit()
{
    if (!editando())
        return;
    db::DataSet& n = dm_.QuNfEntrada;
    if (edtParte->text().trimmed().isEmpty()) {
        lblParte->clear();
        n.setValue(QStringLiteral("CFCODIGO"), QVariant());
        return;
    }
    const bool cliente = rbCliente->isChecked();
    std::optional<ParteNotaClassica> p;
    // A lookup that fails says nothing about the code, so the header keeps the party it had,
    // unlike the case of a code that was not found.
    try {
        p = cliente ? ClientePorReduzido(edtParte->text()) : FornecedorPorReduzido(edtParte->text());
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (!p) {
        lblParte->clear();
        n.setValue(QStringLiteral("CFCODIGO"), QVariant());
        return;
    }
    lblParte->setText(p->nome);
    edtParte->setText(p->reduzido);
    n.setValue(QStringLiteral("CFCODIGO"), p->registro);
    documentoParte_ = p->cnpj;
    // A supplier's state gives the items' ICMS rate.
    if (!cliente) {
        aliquotaEstado_ = AliquotaEstadoFornecedor(p->estado);
        n.setValue(QStringLiteral("NF_ALQICMS"), aliquotaEstado_);
    }
    // Only a new invoice takes the party's carrier and term; correcting the party of a stored one
    // must not replace what was recorded for it.
    if (dm_.nova()) {
        if (const auto t = CodigoPorRegistro("TRANSPORTADORA", p->transportadora)) {
            n.setValue(QStringLiteral("TR_REGISTRO"), t->registro);
            edtTransportadora->setText(t->codigo);
            lblTransportadora->setText(t->descricao);
        }
        if (const auto f = CodigoPorRegistro("FORMAPAGTO", p->formaPagto)) {
            // The term goes into the edit and not into a header column: GravarClick passes its
            // code to the save as text.
            edtFormaPagto->setText(f->codigo);
            lblFormaPagto->setText(f->descricao);
        }
    }
}

// Checks the entry operation and writes its key. A blank code is passed over without a message and
// leaves the header as it is.
void TfrmNotaEntrada::OperacaoExit()
{
    if (!editando() || edtOperacao->text().trimmed().isEmpty())
        return;
    const auto o = OperacaoClassicaPorCodigo(edtOperacao->text());
    if (!o) {
        lblOperacao->clear();
        MessageService::error(LegendaModulo(), QString::fromUtf8("Operação de entrada inválida."));
        // Leaving the edit by way of the Cancel button also gets here. Pulling the focus back then
        // would keep the user from cancelling while the code is wrong.
        if (!BtnCancelar->hasFocus())
            edtOperacao->setFocus();
        return;
    }
    edtOperacao->setText(o->codigo);
    lblOperacao->setText(o->descricao);
    db::DataSet& n = dm_.QuNfEntrada;
    n.setValue(QStringLiteral("OE_REGISTRO"), o->registro);
    if (dm_.nova()) {
        // A department of 0 means that the operation names none, and the header keeps its own.
        if (o->departamento > 0)
            n.setValue(QStringLiteral("DE_REGISTRO"), o->departamento);
        if (const auto c = NaturezaClassicaPorRegistro(o->natureza)) {
            edtNatureza->setText(c->codigo);
            // setText fires no editingFinished, so the handler is called to check the nature, show
            // its description and write its key, just as if it had been typed.
            NaturezaExit();
        }
    }
}

// Shows or hides the origin company by the nature and, in edit, writes the nature's key. The
// visibility is set before the editando() test, so it follows the code in either state.
void TfrmNotaEntrada::NaturezaExit()
{
    const QString codigo = edtNatureza->text().trimmed();
    const bool origem = NaturezaComEmpresaOrigem(codigo);
    edtEmpresaOrigem->setVisible(origem);
    lblEmpresaOrigem->setVisible(origem);
    if (!editando() || codigo.isEmpty())
        return;
    // A comparison of characters, not numbers: 1102 passes on its '1', while 5102 is refused on
    // its '5', as is a code that begins with a letter. The blank code has returned already, so
    // at(0) exists.
    if (codigo.at(0) > QLatin1Char('4')) {
        MessageService::error(kKvMarloClassica, QString::fromUtf8("Natureza de Operação inválida."));
        edtNatureza->setFocus();
        return;
    }
    const auto c = NaturezaClassicaPorCodigo(codigo);
    lblNatureza->setText(c ? c->descricao : QString());
    if (c)
        dm_.QuNfEntrada.setValue(QStringLiteral("NO_REGISTRO"), c->registro);
}

// Shows the term's description. The term's key is not written here; the save receives the code
// from the edit.
void TfrmNotaEntrada::FormaPagtoExit()
{
    if (!editando())
        return;
    const auto f = edtFormaPagto->text().trimmed().isEmpty() ? std::nullopt
                                                             : FormaPagtoPorCodigo(edtFormaPagto->text());
    lblFormaPagto->setText(f ? f->descricao : QString());
    // A new invoice's payment condition is the term's short text.
    if (f && dm_.nova() && !f->reduzida.isEmpty())
        dm_.QuNfEntrada.setValue(QStringLiteral("NF_CONDICAO"), f->reduzida);
}

// Tells whether the payment condition has to be a date: no term is typed and the operation is
// marked integra. The header holds the operation's key while integra comes with the lookup by
// code, hence two lookups. If the second finds nothing, a default-built entry stands in.
bool TfrmNotaEntrada::CondicaoPedeData() const
{
    if (!edtFormaPagto->text().trimmed().isEmpty())
        return false;
    const auto operacao = CodigoPorRegistro("OPENTRADA", dm_.QuNfEntrada.value(QStringLiteral("OE_REGISTRO")).toInt());
    return operacao && OperacaoClassicaPorCodigo(operacao->codigo).value_or(CodigoNotaClassica()).integra;
}

// Sees the events of the grid, its cell editors, the payment condition and the volume numbers.
// Returning true ends a key here, so the grid does not act on it as well.
bool TfrmNotaEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto* w = qobject_cast<QWidget*>(objeto);
    const bool naGrade = w && (w == dbgItens || dbgItens->isAncestorOf(w));
    if (naGrade && evento->type() == QEvent::KeyPress && editando()) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // An editor is a descendant of the grid. The distinction matters because Delete, Insert,
        // Down and Escape belong to the text while a cell is open, whereas F2 searches in both
        // cases.
        const bool editor = w != dbgItens;
        if (tecla->key() == Qt::Key_F2) {
            PesquisarNaGrade();
            return true;
        }
        if (!editor) {
            // On an empty grid the current row is -1 and recordCount() - 1 is also -1, so Down
            // starts the first item there too. With three items the last row is 2.
            const bool ultima = dbgItens->currentIndex().row() == dm_.QuNfItens.recordCount() - 1;
            if (tecla->key() == Qt::Key_Insert || (tecla->key() == Qt::Key_Down && ultima)) {
                NovoItem();
                return true;
            }
            // Not during the editing of a row: Escape is the key that gives up a row in edit, and
            // Delete removes a posted one.
            if (tecla->key() == Qt::Key_Delete && !dm_.QuNfItens.isEditing()) {
                ExcluirItem();
                return true;
            }
            if (tecla->key() == Qt::Key_Escape && dm_.QuNfItens.isEditing()) {
                db::runFromUi([this] { dm_.QuNfItens.cancel(); });
                return true;
            }
            // Typing into an empty grid starts its first row, the key going
            // on into the new row's cell.
            if (dm_.QuNfItens.isEmpty() && !tecla->text().isEmpty() && tecla->text().at(0).isPrint())
                NovoItem();
        }
    }
    // Entering the payment date: a date mask when the single instalment of
    // an integrating operation without a payment term falls on it.
    if (objeto == edtCondicao && evento->type() == QEvent::FocusIn) {
        // The mask is removed and decided anew on each entry, because the operation or the term
        // may have changed since the last one. Without it the condition is free text.
        edtCondicao->setInputMask(QString());
        if (editando() && CondicaoPedeData())
            edtCondicao->setInputMask(QStringLiteral("99/99/9999;_"));
    } else if (objeto == edtCondicao && evento->type() == QEvent::FocusOut) {
        CondicaoExit();
    } else if (evento->type() == QEvent::FocusIn) {
        // A volume line without a mark has nothing more to type.
        for (int v = 0; v < 2; ++v)
            if (objeto == edtNumeroVolume[v] && edtMarca[v]->text().trimmed().isEmpty())
                QMetaObject::invokeMethod(edtFrete, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    // The focus events go on to the widgets, which need them. The jump from a volume number to
    // edtFrete is queued because the focus change that caused it is still under way.
    return QWidget::eventFilter(objeto, evento);
}

// Unlike an unknown party, an unknown carrier is refused at once: the focus returns to the edit
// and TR_REGISTRO keeps its former key.
void TfrmNotaEntrada::TransportadoraExit()
{
    if (!editando() || edtTransportadora->text().trimmed().isEmpty())
        return;
    const auto t = TransportadoraPorCodigo(edtTransportadora->text());
    if (!t) {
        lblTransportadora->clear();
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("A Transportadora informada é inválida!!!"));
        edtTransportadora->setFocus();
        return;
    }
    lblTransportadora->setText(t->descricao);
    dm_.QuNfEntrada.setValue(QStringLiteral("TR_REGISTRO"), t->registro);
}

// Brings a purchase order into a new invoice: items, supplier, term and discount. A stored invoice
// takes no order, and 0 counts as no number.
void TfrmNotaEntrada::PedidoExit()
{
    const QString numero = edtPedido->text().trimmed();
    if (!dm_.nova() || numero.isEmpty() || numero == QLatin1String("0"))
        return;
    PedidoNotaClassica p;
    try {
        // The order's items come in whole, summed below.
        SairDaGrade();
        // The order's rows are written with the item events silent. Otherwise each post would go
        // into the sums here and a second time in the loop below, and could ask for serial
        // numbers.
        QScopedValueRollback<bool> silencio(quieto_, true);
        p = TrazerPedidoClassico(dm_, numero);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (p.encontrado) {
        if (const auto f = ParteDaNota(p.fornecedor, false)) {
            rbFornecedor->setChecked(true);
            edtParte->setText(f->reduzido);
            // Brings the supplier's name, key and state rate, and also the supplier's own term.
            // The order's term is therefore set after this call, so that it prevails.
            ParteExit();
        }
        if (const auto f = CodigoPorRegistro("FORMAPAGTO", p.formaPagto)) {
            edtFormaPagto->setText(f->codigo);
            lblFormaPagto->setText(f->descricao);
        }
    }
    // Each added item counts in full. Clearing the snapshot first makes the difference equal to
    // the item itself: a subtotal of 50,00 adds 50,00.
    for (const ItemNotaClassica& i : p.acrescentados) {
        totais_.limparInstantaneo();
        totais_.somarDiferenca(ValoresItemClassico::de(i));
    }
    db::DataSet& n = dm_.QuNfEntrada;
    const Decimal percentual = n.field(QStringLiteral("NF_PERCDESCONTO")).asDecimal();
    // A zero percentage is shown as blank, so that ValoresExit goes on treating the order's
    // discount as a plain value.
    edtPercDesconto->setText(percentual == Decimal() ? QString() : valorClassica(percentual));
    totais_.desconto = n.field(QStringLiteral("NF_DESCONTO")).asDecimal();
    // The order counts: the discount goes in first, the total is worked out from it, and only then
    // are the header and the screen brought up to date.
    totais_.calcularTotal();
    totais_.escreverCabecalho(n);
    mostrarTotais();
    // While the invoice has no key, the order's titles are listed.
    abrirTitulos();
}

void TfrmNotaEntrada::CondicaoExit()
{
    // Without a payment term, an integrating operation's single instalment
    // falls on this date: it must be one.
    if (!editando() || !CondicaoPedeData())
        return;
    // Filling the mask is not enough: 31/02/2024 has all its digits but is no date, and is refused
    // here.
    if (QDate::fromString(edtCondicao->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return;
    MessageService::error(LegendaModulo(), QString::fromUtf8("Data Inválida."));
    edtCondicao->setFocus();
}

// Takes the six amounts together, works out the discount and the total and writes them to the
// header. GravarClick calls it too, so that an amount still being typed is counted.
void TfrmNotaEntrada::ValoresExit()
{
    if (!editando())
        return;
    db::DataSet& n = dm_.QuNfEntrada;
    totais_.frete = valorDigitadoClassica(edtFrete->text());
    totais_.seguro = valorDigitadoClassica(edtSeguro->text());
    totais_.outrasDespesas = valorDigitadoClassica(edtOutras->text());
    totais_.icmsRetido = valorDigitadoClassica(edtIcmsRetido->text());
    // Any text in the percentage makes it govern the discount, which is then worked out on the sum
    // of the products; the value in edtDesconto is ignored and overwritten by mostrarTotais. Only
    // a blank percentage lets the typed value stand.
    const bool comPercentual = !edtPercDesconto->text().trimmed().isEmpty();
    const Decimal percentual = valorDigitadoClassica(edtPercDesconto->text());
    if (comPercentual)
        totais_.calcularDesconto(SomarProdutos(dm_.itens()), &percentual, casasClassica());
    else
        totais_.desconto = valorDigitadoClassica(edtDesconto->text());
    totais_.calcularTotal();
    n.setValue(QStringLiteral("NF_VLRFRETE"), totais_.frete);
    n.setValue(QStringLiteral("NF_VLRSEGURO"), totais_.seguro);
    n.setValue(QStringLiteral("NF_VLROUTRASDESP"), totais_.outrasDespesas);
    n.setValue(QStringLiteral("NF_ICMSRETIDO"), totais_.icmsRetido);
    // A blank percentage is stored as null and not as 0, so that it comes back blank when the
    // invoice is loaded again.
    n.setValue(QStringLiteral("NF_PERCDESCONTO"), comPercentual ? QVariant::fromValue(percentual) : QVariant());
    totais_.escreverCabecalho(n);
    mostrarTotais();
}

// What the item rules need from the header. It is built anew for each typed cell, so a changed
// supplier or a changed IPI box acts on the next value typed; items already entered are not worked
// out again by this.
ContextoItemClassico TfrmNotaEntrada::contextoItem() const
{
    ContextoItemClassico c;
    c.aliquotaEstado = aliquotaEstado_;
    c.casas = casasClassica();
    c.ipiNaBase = ckIpiNaBase->isChecked();
    return c;
}

void TfrmNotaEntrada::mostrarColunasIpi(bool visiveis)
{
    for (int c = 0; c < modeloItens_->columnCount(); ++c) {
        const QString campo = modeloItens_->fieldNameAt(c);
        if (campo == QLatin1String("IT_RTIPI") || campo == QLatin1String("IT_ALQIPI") ||
            campo == QLatin1String("IT_VLRIPI"))
            dbgItens->setColumnHidden(c, !visiveis);
    }
}

// Ties the item rows to totais_. Starting to edit a row takes a snapshot of its values, and
// posting adds the difference: a subtotal changed from 100,00 to 130,00 raises the sum by 30,00.
// While quieto_ is set these handlers leave the sums and the item counter alone, and the code that
// set it is responsible for the sums.
void TfrmNotaEntrada::ligarEventosItens()
{
    db::DataSet& itens = dm_.QuNfItens;
    // A new row starts from nothing; an edited one from what it was.
    itens.afterInsert = [this](db::DataSet&) {
        if (quieto_)
            return;
        linhaAlterada_ = false;
        totais_.limparInstantaneo();
    };
    itens.afterEdit = [this](db::DataSet& ds) {
        if (quieto_)
            return;
        linhaAlterada_ = false;
        totais_.tirarInstantaneo(ValoresItemClassico::de(lerItemClassico(ds)));
    };
    // An item is never posted without a product; its unit value is kept to
    // the entry places.
    itens.beforePost = [this](db::DataSet& ds) {
        if (quieto_)
            return;
        // Abort stops the post and the row stays in edit. SairDaGrade then cancels such a row, and
        // NovoItem starts no second one beside it.
        if (ds.field(QStringLiteral("IT_PRODUTO")).asString().trimmed().isEmpty())
            throw db::Abort();
        ds.setValue(QStringLiteral("IT_VLRUNITARIO"),
                    arredondarEntrada(ds.field(QStringLiteral("IT_VLRUNITARIO")).asDecimal(), casasClassica()));
    };
    itens.afterPost = [this](db::DataSet&) {
        if (!quieto_)
            itemPostado();
    };
    itens.beforeCancel = [this](db::DataSet& ds) {
        // The number has to be read before the cancel, as the inserted row is gone afterwards. A
        // row that was merely being edited keeps its number, so it counts as 0 here.
        numeroInserido_ = !quieto_ && ds.state() == db::DataSet::State::Insert
                              ? int(ds.field(QStringLiteral("IT_NUMERO")).asInteger())
                              : 0;
    };
    // A row given up gives its number back.
    itens.afterCancel = [this](db::DataSet&) {
        // Only the last number given out can be taken back: if row 5 is given up while UltimoItem
        // is 5, the counter returns to 4. An earlier number stays used, since lowering the counter
        // would repeat that of another row.
        if (numeroInserido_ > 0 && numeroInserido_ == dm_.UltimoItem)
            --dm_.UltimoItem;
        numeroInserido_ = 0;
    };
    itens.beforeDelete = [this](db::DataSet& ds) {
        if (quieto_)
            return;
        // Done before the deletion, while the row's values can still be read. The header and the
        // labels follow in afterDelete, once the row is gone.
        totais_.subtrairItem(ValoresItemClassico::de(lerItemClassico(ds)));
    };
    itens.afterDelete = [this](db::DataSet&) {
        if (quieto_)
            return;
        totais_.escreverCabecalho(dm_.QuNfEntrada);
        mostrarTotais();
    };
}

// Runs after each post of an item that was not silenced: renews the discount, the sums and the
// labels, then asks for serial numbers if needed.
void TfrmNotaEntrada::itemPostado()
{
    // The discount follows the goods, then the item's change goes into the
    // header's sums; a product tracked by serial number asks for them.
    const ItemNotaClassica item = lerItemClassico(dm_.QuNfItens);
    // The flag is copied and cleared at once. A row posted without an accepted value in it changes
    // the sums as usual, but does not ask for its serials again.
    const bool alterada = linhaAlterada_;
    linhaAlterada_ = false;
    if (!edtPercDesconto->text().trimmed().isEmpty()) {
        const Decimal percentual = valorDigitadoClassica(edtPercDesconto->text());
        // The item events are silent while the items are read for the sum, so reading them cannot
        // disturb the running sums.
        QScopedValueRollback<bool> silencio(quieto_, true);
        totais_.calcularDesconto(SomarProdutos(dm_.itens()), &percentual, casasClassica());
    }
    totais_.somarDiferenca(ValoresItemClassico::de(item));
    totais_.escreverCabecalho(dm_.QuNfEntrada);
    mostrarTotais();
    if (!alterada)
        return;
    // SeriesDoItem gives a quantity for a product that needs serials and nothing otherwise.
    if (const auto series = SeriesDoItem(item.produto, item.quantidade, false); series && abrirSeries)
        abrirSeries(item.produto, dm_.marcaSeries(), *series);
}

// Takes one value typed in the grid. The row is left in edit and not posted, so several cells can
// be filled first; the post comes when another row is touched, the focus leaves the grid or the
// invoice is saved. Returns false if the value was not taken.
bool TfrmNotaEntrada::DigitarCelula(int linha, const QString& campo, const QString& texto)
{
    db::DataSet& itens = dm_.QuNfItens;
    if (!editando() || linha < 0 || linha >= itens.recordCount())
        return false;
    // Another row is posted first; a refused post keeps the user on it.
    if (!db::runFromUi([&] {
            // Grid rows count from 0 and records from 1, so row 0 is record 1. Moving to another
            // record means settling the pending row first, which can fail for lack of a product.
            if (itens.recNo() != linha + 1) {
                itens.checkBrowseMode();
                itens.setRecNo(linha + 1);
            }
            itens.edit();
        }) ||
        itens.recNo() != linha + 1)
        return false;
    // The rules work on a copy of the row. A value that is refused, by an exception or a question,
    // leaves the dataset's columns as they were.
    ItemNotaClassica item = lerItemClassico(itens);
    const ContextoItemClassico contexto = contextoItem();
    std::optional<PerguntaItemClassico> pergunta;
    try {
        pergunta = DigitarCampoItem(item, campo, texto, contexto);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return false;
    }
    if (pergunta) {
        // Yes: the value is refused and another is typed; No: the row goes.
        if (MessageService::question(pergunta->legenda, pergunta->texto) == MessageButton::Yes) {
            MessageService::information(pergunta->legenda, pergunta->outro);
            int coluna = 0;
            // Finds the column by its name. The loop stops at the last column at the latest, so
            // the index stays valid even for a name that isn't shown.
            while (coluna + 1 < modeloItens_->columnCount() && modeloItens_->fieldNameAt(coluna) != campo.toUpper())
                ++coluna;
            const QModelIndex celula = modeloItens_->index(linha, coluna);
            // Reopening the cell waits for the event loop, because its present editor is still
            // handing over the refused value. By then the invoice may have left edit, hence the
            // second test.
            QTimer::singleShot(0, dbgItens, [this, celula] {
                if (celula.isValid() && editando()) {
                    dbgItens->setCurrentIndex(celula);
                    dbgItens->edit(celula);
                }
            });
        } else {
            // Once the cell's editor has closed: the row's rows go away.
            QTimer::singleShot(0, this, [this] {
                if (dm_.QuNfItens.isOpen())
                    db::runFromUi([this] { dm_.QuNfItens.cancel(); });
            });
        }
        return false;
    }
    // The IPI columns come out as soon as one item calls for them.
    if (RecalcularItemClassico(item, contexto))
        mostrarColunasIpi(true);
    escreverItemClassico(itens, item);
    // Set after edit(), whose event clears the flag, and only for an accepted value. itemPostado
    // reads it to decide whether to ask for serials.
    linhaAlterada_ = true;
    return true;
}

// Starts a new item after settling the pending one. If that one can't be posted, nothing new is
// started, so there is at most one unfinished row. The cursor then goes to the first column, the
// product.
void TfrmNotaEntrada::NovoItem()
{
    db::DataSet& itens = dm_.QuNfItens;
    if (!editando() || !db::runFromUi([&] { itens.checkBrowseMode(); }) || itens.isEditing())
        return;
    if (!db::runFromUi([this] { dm_.NovoItem(); }))
        return;
    dbgItens->setCurrentIndex(modeloItens_->index(itens.recNo() - 1, 0));
}

// Deletes the item under the grid's cursor after a question. The dataset is moved to that row
// first, so that the row removed is the one the user sees marked; the sums follow through the
// delete events.
void TfrmNotaEntrada::ExcluirItem()
{
    db::DataSet& itens = dm_.QuNfItens;
    if (!editando() || itens.isEmpty() || itens.isEditing())
        return;
    const QModelIndex atual = dbgItens->currentIndex();
    if (atual.isValid())
        itens.setRecNo(atual.row() + 1);
    if (MessageService::question(LegendaModulo(), QStringLiteral("Confirma Exclusão do Item ?")) !=
        MessageButton::Yes)
        return;
    db::runFromUi([&] { itens.deleteRecord(); });
}

// Ends the editing of the current item: it is posted or, if the post is refused, cancelled. A row
// without a product therefore disappears when the grid is left. The order import and the save call
// this first, as they need the items settled.
void TfrmNotaEntrada::SairDaGrade()
{
    db::DataSet& itens = dm_.QuNfItens;
    if (!itens.isOpen() || !itens.isEditing())
        return;
    if (!db::runFromUi([&] { itens.post(); }) || itens.isEditing())
        db::runFromUi([&] { itens.cancel(); });
}

// Sends a searched code through the same checks as a typed one. recNo() counts from 1 and the grid
// row from 0; a record number of 0 or an empty code does nothing.
void TfrmNotaEntrada::digitarNaLinhaAtual(const QString& campo, const QString& codigo)
{
    if (!codigo.trimmed().isEmpty() && dm_.QuNfItens.recNo() > 0)
        DigitarCelula(dm_.QuNfItens.recNo() - 1, campo, codigo.trimmed());
}

// Handles F2 in the grid, by the column of the cursor: the product and the two situation columns
// have a search, the others do nothing.
void TfrmNotaEntrada::PesquisarNaGrade()
{
    if (!editando())
        return;
    db::DataSet& itens = dm_.QuNfItens;
    // An editor still open gives its value first.
    if (dbgItens->isAncestorOf(QApplication::focusWidget()))
        dbgItens->setFocus();
    const QModelIndex atual = dbgItens->currentIndex();
    // Read after the open editor has handed over its value. With no current cell, as in an empty
    // grid, the product is searched.
    const QString campo = atual.isValid() ? modeloItens_->fieldNameAt(atual.column()) : QStringLiteral("IT_PRODUTO");
    if (campo == QLatin1String("IT_PRODUTO")) {
        const QString codigo = pesquisaProduto ? pesquisaProduto() : QString();
        if (codigo.trimmed().isEmpty())
            return;
        // On a row that is only being browsed, the product found starts a new item instead of
        // replacing that row's product; a row in edit receives the code itself.
        if (!itens.isEditing())
            NovoItem();
        // Tested again because NovoItem may have been refused, and the code must not then fall on
        // a browsed row.
        if (itens.isEditing())
            digitarNaLinhaAtual(campo, codigo);
        return;
    }
    if (campo != QLatin1String("IT_RTIPI") && campo != QLatin1String("IT_RTICMS"))
        return;
    // A browsed row without a product has no situation to search.
    if (!itens.isEditing() && (itens.isEmpty() || lerItemClassico(itens).codigo.isEmpty()))
        return;
    const QString codigo = pesquisaSituacao ? pesquisaSituacao(campo == QLatin1String("IT_RTICMS")) : QString();
    digitarNaLinhaAtual(campo, codigo);
}

// Gathers what the header row does not hold, hands it to the save rules and shows their answer.
// After a success the screen goes back to key 0; after a refusal the typed data stays for
// correction.
void TfrmNotaEntrada::GravarClick()
{
    if (!editando())
        return;
    // The pending item and the amounts are settled first. The button's shortcut can press it while
    // an edit or cell still has the focus, and its value would otherwise miss the sums.
    SairDaGrade();
    ValoresExit();
    EstadoNotaClassica estado;
    estado.parte = edtParte->text();
    estado.formaPagto = edtFormaPagto->text();
    estado.natureza = edtNatureza->text();
    estado.transportadora = edtTransportadora->text();
    // Text that is no whole date becomes an invalid QDate and is passed on as such; the result can
    // name the date's column, which leads the focus back to this edit.
    estado.emissao = QDate::fromString(edtEmissao->text(), QStringLiteral("dd/MM/yyyy"));
    estado.entrada = QDate::fromString(edtEntrada->text(), QStringLiteral("dd/MM/yyyy"));
    estado.documentoParte = documentoParte_;
    InteracaoNotaClassica interacao;
    // The save calls this back when it needs instalments from the user, so its rules don't have to
    // know the form.
    interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(this, kGerarTituloEntrada, pedido);
    };
    ResultadoNotaClassica r;
    try {
        // The save posts the items again: no totals, no serial dialog.
        QScopedValueRollback<bool> silencio(quieto_, true);
        r = GravarNotaEntradaClassica(dm_, estado, interacao);
    } catch (const std::exception& e) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(e.what()));
        return;
    }
    if (!r.gravada) {
        // A save can end without an error text, and then no message is shown.
        if (!r.erro.isEmpty()) {
            if (r.aviso)
                MessageService::warning(r.legenda, r.erro);
            else
                MessageService::error(r.legenda, r.erro);
            // Leads from the column named in the result to its edit. A column that isn't listed
            // gives a null pointer, and the focus stays where it is.
            const QHash<QString, QLineEdit*> focos{
                {QStringLiteral("CFCODIGO"), edtParte},        {QStringLiteral("FO_REGISTRO"), edtFormaPagto},
                {QStringLiteral("NF_CONDICAO"), edtCondicao},  {QStringLiteral("NO_REGISTRO"), edtNatureza},
                {QStringLiteral("NF_DTAEMISSAO"), edtEmissao}, {QStringLiteral("NF_DTAENTRADA"), edtEntrada},
            };
            if (QLineEdit* e = focos.value(r.foco))
                e->setFocus();
        }
        habilitar();
        return;
    }
    CarregarNota(0);
}

void TfrmNotaEntrada::CancelarClick()
{
    // Silent until the end of the method, so that items given up or removed by the cancellation
    // don't change the sums; CarregarNota reads these anew from the header.
    QScopedValueRollback<bool> silencio(quieto_, true);
    CancelarNotaEntradaClassica(dm_);
    CarregarNota(0);
}

// Deletes the stored invoice after a confirmation. If titles are listed a second question decides
// about them alone: answering No there keeps the titles but still deletes the invoice.
void TfrmNotaEntrada::ExcluirClick()
{
    if (editando() || dm_.registroNota() == 0)
        return;
    if (MessageService::question(QString::fromUtf8("Orçamento"), QStringLiteral("Deseja realmente excluir este registro.")) !=
        MessageButton::Yes)
        return;
    bool excluirParcelas = false;
    if (titulos_->isOpen() && !titulos_->isEmpty())
        excluirParcelas = MessageService::question(kKvMarloClassica, QStringLiteral("Deseja Excluir as Parcelas.")) ==
                          MessageButton::Yes;
    ResultadoNotaClassica r;
    {
        // The block limits the silence to the deletion, so the events work again before the
        // message and the reload.
        QScopedValueRollback<bool> silencio(quieto_, true);
        r = ExcluirNotaEntradaClassica(dm_, excluirParcelas);
    }
    if (!r.gravada && !r.erro.isEmpty())
        MessageService::error(r.legenda, r.erro);
    // After a refusal the same invoice is loaded again, since its rows may no longer match what is
    // on the screen; after a success key 0 is loaded.
    CarregarNota(r.gravada ? 0 : dm_.registroNota());
}

namespace {

// The change log of the row `abrir` opens, under the user's companies.
void verLogClassica(const std::function<void(ui::TKvQuery&)>& abrir, const QString& campo, const QString& titulo)
{
    try {
        ui::TKvQuery consulta;
        abrir(consulta);
        // A user with access to every company sees the log without a limit, others only that of
        // the companies in their list.
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(consulta, campo, titulo, QString(),
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(LegendaModulo(), QString::fromUtf8(ex.what()));
    }
}

}  // namespace

void TfrmNotaEntrada::VerLogClick()
{
    if (dm_.registroNota() == 0 || editando())
        return;
    const int nota = dm_.registroNota();
    verLogClassica([nota](ui::TKvQuery& q) { AbrirLogNotaClassica(q, nota); }, QStringLiteral("NF_NUMERO"),
                   QString::fromUtf8("Número"));
}

// Opens the log of the dataset's current item. The invoice key and the item number identify it,
// since two items can carry the same product.
void TfrmNotaEntrada::VerLogItemClick()
{
    if (dm_.registroNota() == 0 || dm_.QuNfItens.isEmpty())
        return;
    const int nota = dm_.registroNota();
    const int item = dm_.QuNfItens.value(QStringLiteral("IT_NUMERO")).toInt();
    verLogClassica([nota, item](ui::TKvQuery& q) { AbrirLogItemClassico(q, nota, item); },
                   QStringLiteral("IT_PRODUTO"), QStringLiteral("Produto"));
}

// Loads the invoice chosen in the search. An abandoned search gives an empty text, which isn't a
// number, so key 0 is loaded, the same as after a save.
void TfrmNotaEntrada::LocalizarClick()
{
    const QString registro = pesquisaNota ? pesquisaNota().trimmed() : QString();
    bool numero = false;
    const int chave = registro.toInt(&numero);
    CarregarNota(numero ? chave : 0);
}

}  // namespace kv::incoming
