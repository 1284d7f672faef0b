/*
 * Builds the screen that edits a report definition: a header row in QuRelatorio and its field rows
 * in QuCampos, kept together through itens_. The constructor builds the SQL, binds the widgets and
 * connects searches, grid and preview. Finding or starting a report opens the header first and
 * then the items under its key. Saving goes through antesDoPost, which clears unused break levels,
 * settles the key and writes the items in the same transaction. Typing in the grid comes back
 * through campoAlterado, while eventFilter handles focus, Ctrl+Enter and dragging a field onto a
 * selection edit.
 */
#include "reportgen/forms/TfrmRelatorios.h"

#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/forms/FieldBinder.h"
#include "platform/AppPaths.h"
#include "reportgen/ReportDefinitionStore.h"
#include "reportgen/ReportPreview.h"
#include "reportgen/ReportSql.h"
#include "reportgen/UPesqGerador.h"
#include "reportgen/forms/GeneratorSearches.h"
#include "reportgen/forms/RegistryItems.h"
#include "reportgen/forms/TFrmPreview.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/EditableDataSetModel.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace kv::reportgen {

namespace {

// The order matters: this list gives the grid its columns, is paired by index with the titles in
// the constructor, and turns a column number back into a field name in colunaMudou and
// eventFilter. It also feeds the insert and update statements of the items, so a name added here
// needs a title at the same position and a column in AARELATORIOFIELD.
const QStringList kColunasDoRelatorio{
    QStringLiteral("RF_LINHA"),     QStringLiteral("RF_COLUNA"),   QStringLiteral("T_ARQUIVO"),
    QStringLiteral("TF_CAMPO"),     QStringLiteral("TF_TAMANHO"),  QStringLiteral("TF_SOMA"),
    QStringLiteral("RF_TITULO"),    QStringLiteral("RF_MASCARA"),  QStringLiteral("RF_MASCARADES"),
    QStringLiteral("RF_INTERVALO"), QStringLiteral("RF_TITQUEBRA"), QStringLiteral("RF_EXTENSO")};

// The masks a mask kind sets.
QString mascaraDoTipo(const QString& tipo)
{
    // The kind is compared as text, so callers pass it through texto() first: a numeric cell
    // holding 1.0 must arrive as "1" to match.
    if (tipo == QLatin1String("1"))
        return QStringLiteral("999.999.999-99");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("999.99.999/9999-99");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("###,###,###,##0.00");
    // Kind 0, the custom one, and unknown kinds give an empty mask, so choosing them in the grid
    // clears RF_MASCARADES and leaves it free for typing.
    return QString();
}

// Gives a cell value in the form the comparisons expect. Fifteen significant digits in 'g' format
// drop the trailing zeros, so 2.0 becomes "2" and 2.5 stays "2.5"; other types are converted to
// text and trimmed.
QString texto(const QVariant& v)
{
    // Grid cells typed as numbers come as doubles.
    return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString().trimmed();
}

// Default for pesquisaCampo. The file and field names the search returns are dropped, because
// escolherCampo reads them again from the dictionary by the key returned here.
int buscarCampo()
{
    QString arquivo, campo, registro;
    PesquisarCampos(QStringLiteral("TfrmCampos"), arquivo, campo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

// Default for pesquisaArquivoCampo. Here the names are what counts and the record key is dropped,
// since a break level stores the file and field as text.
void buscarArquivoCampo(QString& arquivo, QString& campo)
{
    QString registro;
    PesquisarCampos(QStringLiteral("TfrmCampos"), arquivo, campo, registro);
}

// Default for pesquisaRelatorio; its result is what pesquisar() hands to the registry form as the
// key to open.
int buscarRelatorio()
{
    QString codigo, registro;
    PesquisarRelatorios(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

// The shown field rows as definition items (all but row `exceto`), the
// data set back on the row it was on.
QList<ItemDoRelatorio> itensMostrados(const db::DataSet& campos, int exceto = 0)
{
    // A data set that is not open gives an empty list, so the preview can be built before a report
    // has been loaded.
    QList<ItemDoRelatorio> itens;
    if (!campos.isOpen())
        return itens;
    // Read in place: moving would post a row being typed.
    const auto valor = [&campos](int r, const char* campo) {
        // Reads by row number and leaves the current record alone. The field is looked up by name
        // on each call, so the order of the select's columns does not matter.
        return campos.value(r, campos.fieldIndex(QLatin1String(campo)));
    };
    for (int r = 0; r < campos.recordCount(); ++r) {
        // Rows count from 0 here, while exceto is a recNo() counting from 1. The default 0
        // therefore matches no row, and exceto = 3 skips r = 2.
        if (r + 1 == exceto)
            continue;
        ItemDoRelatorio it;
        it.linha = valor(r, "RF_LINHA").toInt();
        it.coluna = valor(r, "RF_COLUNA").toInt();
        it.titulo = valor(r, "RF_TITULO").toString();
        it.tamanho = valor(r, "TF_TAMANHO").toInt();
        it.intervalo = valor(r, "RF_INTERVALO").toInt();
        itens << it;
    }
    // Rows typed or renumbered since the query ran are no longer in its order, so they are sorted
    // again by line and then column. The sort is stable: two items at the same line and column
    // keep their grid order.
    std::stable_sort(itens.begin(), itens.end(), [](const ItemDoRelatorio& a, const ItemDoRelatorio& b) {
        return a.linha != b.linha ? a.linha < b.linha : a.coluna < b.coluna;
    });
    return itens;
}

}  // namespace

// The field grid: after a cell is typed the form reacts to the column.
class ModeloCamposDoRelatorio : public ui::EditableDataSetModel {
public:
    // The base receives the columns without T_ARQUIVO, whereas setColumns later receives the full
    // list with it. T_ARQUIVO is filled by escolherCampo together with TF_CAMPO, so the two names
    // come from the same dictionary entry.
    ModeloCamposDoRelatorio(TfrmRelatorios* form, db::DataSet* ds, QObject* parent)
        : EditableDataSetModel(ds,
                               [] {
                                   QStringList e = kColunasDoRelatorio;
                                   e.removeAll(QStringLiteral("T_ARQUIVO"));
                                   return e;
                               }(),
                               parent),
          form_(form)
    {
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The base must store the value first, because campoAlterado reads it back from the data
        // set instead of receiving it. A refused value triggers no reaction.
        const bool ok = EditableDataSetModel::setData(index, value, role);
        if (ok)
            form_->campoAlterado(fieldNameAt(index.column()));
        return ok;
    }

private:
    // Not owned. The model is a child of the grid, which itself belongs to the form's widget tree.
    TfrmRelatorios* form_;
};

// The three searches start as the dialogs above but are held in members and checked before each
// call, so they can be replaced or left empty. The order of construction counts: data sets come
// before the binders and combos that use them, and itens_ must exist before any record is opened,
// since LocalizarRegistro and novoRegistro both use it.
TfrmRelatorios::TfrmRelatorios(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmRelatorios"), parent), pesquisaCampo(&buscarCampo),
      pesquisaRelatorio(&buscarRelatorio), pesquisaArquivoCampo(&buscarArquivoCampo)
{
    setWindowTitle(QStringLiteral("Relatórios"));
    PaCoPadrao->setTabText(0, QStringLiteral("Relatórios"));
    auto* g = new QGridLayout(TaShPadrao);

    QuRelatorio = new db::DataSet(this);
    QuRelatorio->setCachedUpdates(true);
    QStringList colunas{QStringLiteral("R_REGISTRO"), QStringLiteral("R_CODIGO"), QStringLiteral("R_DESCRICAO"),
                        QStringLiteral("R_MODO"), QStringLiteral("R_TIPO"), QStringLiteral("R_FORMA"),
                        QStringLiteral("R_SEPARADOR"), QStringLiteral("R_PADRAO"), QStringLiteral("R_LINHASDETALHE"),
                        QStringLiteral("R_QUEBRAS"), QStringLiteral("R_SISTEMA"), QStringLiteral("R_MENU"),
                        QStringLiteral("R_LOGOTIPO"), QStringLiteral("R_MODELO")};
    // Adds the eight columns of each break level, R_ARQUIVO1 to R_CAMPOQUEBRA1 and so on up to 3.
    // With the 14 above that makes 38 columns, and the same suffix is rebuilt from the level
    // number wherever a level is read or written.
    for (int n = 1; n <= 3; ++n)
        for (const char* c : {"R_ARQUIVO", "R_CAMPO", "R_TITULO", "R_TOTALIZAR", "R_FECHAMENTO", "R_FILTRO",
                              "R_ARQUIVOQUEBRA", "R_CAMPOQUEBRA"})
            colunas << QLatin1String(c) + QString::number(n);
    QStringList marcadores, sets;
    for (const QString& c : colunas) {
        marcadores << QLatin1Char(':') + c;
        // The key is inserted but never updated; the update finds its row by OLD_R_REGISTRO, the
        // key as it was before the edit.
        if (c != QLatin1String("R_REGISTRO"))
            sets << c + QStringLiteral(" = :") + c;
    }
    QuRelatorio->setInsertSql(QStringLiteral("insert into AARELATORIO (%1) values (%2)")
                                  .arg(colunas.join(QLatin1Char(',')), marcadores.join(QLatin1Char(','))));
    QuRelatorio->setModifySql(QStringLiteral("update AARELATORIO set %1 where R_REGISTRO = :OLD_R_REGISTRO")
                                  .arg(sets.join(QStringLiteral(", "))));
    QuRelatorio->setDeleteSql(QStringLiteral("delete from AARELATORIO where R_REGISTRO = :OLD_R_REGISTRO"));

    int l = 0;
    // Creates an edit and ties it to a header column, so loading a record fills it and typing
    // reaches the data set. QuRelatorio must already exist when this runs.
    const auto edit = [this](const char* nome, const char* campo, int tamanho, bool maiusculas) {
        auto* e = ui::namedWidget<QLineEdit>(TaShPadrao, nome);
        e->setMaxLength(tamanho);
        if (maiusculas)
            ui::setUpperCase(e);
        new db::FieldBinder(QuRelatorio, QLatin1String(campo), e);
        return e;
    };
    DBEdCodigo = edit("DBEdCodigo", "R_CODIGO", 9, true);
    // The range agrees with the length limit of 9 characters: 999999999 is the largest code that
    // fits. DBEdLinhas pairs 4 characters with 9999 in the same way.
    DBEdCodigo->setValidator(new QIntValidator(0, 999999999, DBEdCodigo));
    DBEdDescricao = edit("DBEdDescricao", "R_DESCRICAO", 30, false);
    DBEdLinhas = edit("DBEdLinhas", "R_LINHASDETALHE", 4, false);
    DBEdLinhas->setValidator(new QIntValidator(0, 9999, DBEdLinhas));
    DBEdSistema = edit("DBEdSistema", "R_SISTEMA", 15, true);
    DBEdMenu = edit("DBEdMenu", "R_MENU", 15, false);
    DBEdLogotipo = edit("DBEdLogotipo", "R_LOGOTIPO", 80, true);
    CbQuebras = ui::namedWidget<QComboBox>(TaShPadrao, "CbQuebras");
    CbQuebras->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    new db::FieldBinder(QuRelatorio, QStringLiteral("R_QUEBRAS"), CbQuebras);
    // The activated signal comes only from a choice by the user. Code that changes the record has
    // to call habilitarQuebras itself, as novoRegistro and LocalizarRegistro do.
    connect(CbQuebras, &QComboBox::activated, this, &TfrmRelatorios::habilitarQuebras);
    int c = 0;
    for (const auto& [rotulo, w] : {std::pair<const char*, QWidget*>{"Código", DBEdCodigo}, {"Descrição", DBEdDescricao},
                                    {"Linhas detalhe", DBEdLinhas}, {"Quebras", CbQuebras}, {"Sistema", DBEdSistema},
                                    {"Menu", DBEdMenu}, {"Logotipo", DBEdLogotipo}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), TaShPadrao), l, c);
        g->addWidget(w, l + 1, c++);
    }
    l += 2;
    c = 0;
    // These are the stored values for every two-way choice below: the first option is saved as "1"
    // and the second as "2". Modo therefore holds "2" for Gráfico, and the "1" set by novoRegistro
    // means Caracter, 80 colunas, Comprimido, Sem separador, Retrato and Relatório.
    const QStringList um2{QStringLiteral("1"), QStringLiteral("2")};
    for (const auto& [rotulo, nome, campo, a, b] :
         {std::tuple{"Modo", "CbModo", "R_MODO", "Caracter", "Gráfico"},
          std::tuple{"Tipo", "CbTipo", "R_TIPO", "80 colunas", "132 colunas"},
          std::tuple{"Forma", "CbForma", "R_FORMA", "Comprimido", "Normal"},
          std::tuple{"Separador", "CbSeparador", "R_SEPARADOR", "Sem separador", "Traço"},
          std::tuple{"Padrão", "CbPadrao", "R_PADRAO", "Retrato", "Paisagem"},
          std::tuple{"Modelo", "CbModelo", "R_MODELO", "Relatório", "Cheque"}}) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), TaShPadrao), l, c);
        g->addWidget(escolha(TaShPadrao, nome, QLatin1String(campo), {QString::fromUtf8(a), QString::fromUtf8(b)}, um2),
                     l + 1, c++);
    }
    l += 2;

    // The break levels.
    const QStringList fechamentos{QStringLiteral("0 - Sem fechamento"), QStringLiteral("1 - Pular 1 linha"),
                                  QStringLiteral("2 - Imprimir traço"), QStringLiteral("3 - Pular página")};
    // Each pass builds one level. The arrays are indexed from 0 and the columns are numbered from
    // 1, so n = 0 edits R_ARQUIVO1, R_CAMPO1 and the rest. A level lives in a widget of its own so
    // that habilitarQuebras can switch the whole row with one call.
    for (int n = 0; n < 3; ++n) {
        const QString k = QString::number(n + 1);
        auto* linha = new QWidget(TaShPadrao);
        linha->setObjectName(QStringLiteral("LinhaQuebra") + k);
        auto* h = new QGridLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // These edits cannot be typed in. Their text changes through the data set, which the
        // searches below fill with a file and field picked together.
        const auto somenteLeitura = [this, linha](const QString& campo) {
            auto* e = new QLineEdit(linha);
            e->setObjectName(QStringLiteral("Ed") + campo);
            e->setReadOnly(true);
            new db::FieldBinder(QuRelatorio, campo, e);
            return e;
        };
        auto* arquivo = somenteLeitura(QStringLiteral("R_ARQUIVO") + k);
        auto* campo = somenteLeitura(QStringLiteral("R_CAMPO") + k);
        auto* btCampo = new QToolButton(linha);
        btCampo->setText(QStringLiteral("..."));
        auto* tot = new QCheckBox(QStringLiteral("Tot."), linha);
        new db::FieldBinder(QuRelatorio, QStringLiteral("R_TOTALIZAR") + k, tot);
        auto* tit = new QCheckBox(QStringLiteral("Titulo"), linha);
        new db::FieldBinder(QuRelatorio, QStringLiteral("R_TITULO") + k, tit);
        QComboBox* fech = escolha(linha, "CbFechamento", QStringLiteral("R_FECHAMENTO") + k, fechamentos,
                                  {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // escolha() gave the combos of all three levels the same name; the level number makes each
        // one distinct.
        fech->setObjectName(QStringLiteral("CbFechamento") + k);
        arquivoQuebra_[size_t(n)] = somenteLeitura(QStringLiteral("R_ARQUIVOQUEBRA") + k);
        campoQuebra_[size_t(n)] = somenteLeitura(QStringLiteral("R_CAMPOQUEBRA") + k);
        auto* btQuebra = new QToolButton(linha);
        btQuebra->setText(QStringLiteral("..."));
        h->addWidget(new QLabel(QStringLiteral("Quebra ") + k, linha), 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Arquivo"), linha), 0, 1);
        h->addWidget(arquivo, 0, 2);
        h->addWidget(new QLabel(QStringLiteral("Campo"), linha), 0, 3);
        h->addWidget(campo, 0, 4);
        h->addWidget(btCampo, 0, 5);
        h->addWidget(tot, 0, 6);
        h->addWidget(tit, 0, 7);
        h->addWidget(new QLabel(QStringLiteral("Fechamento"), linha), 0, 8);
        h->addWidget(fech, 0, 9);
        h->addWidget(new QLabel(QStringLiteral("Campo para quebra"), linha), 0, 10);
        h->addWidget(arquivoQuebra_[size_t(n)], 0, 11);
        h->addWidget(campoQuebra_[size_t(n)], 0, 12);
        h->addWidget(btQuebra, 0, 13);
        // Runs the search and writes the chosen pair into the two columns of this level. The
        // record is checked after the search returns, and unless it is being edited the choice is
        // dropped. When it is, both columns are overwritten with whatever the search left in a and
        // f, so they always change together.
        const auto pesquisaPar = [this, n](const QString& prefixoArquivo, const QString& prefixoCampo) {
            QString a, f;
            if (pesquisaArquivoCampo)
                pesquisaArquivoCampo(a, f);
            if (!QuRelatorio->isEditing())
                return;
            QuRelatorio->setValue(prefixoArquivo + QString::number(n + 1), a);
            QuRelatorio->setValue(prefixoCampo + QString::number(n + 1), f);
        };
        // Kept in members because two paths run the same search: the button beside the edit and
        // Ctrl+Enter in eventFilter.
        pesquisaJuncao_[size_t(n)] = [pesquisaPar] { pesquisaPar(QStringLiteral("R_ARQUIVO"), QStringLiteral("R_CAMPO")); };
        pesquisaQuebra_[size_t(n)] = [pesquisaPar] {
            pesquisaPar(QStringLiteral("R_ARQUIVOQUEBRA"), QStringLiteral("R_CAMPOQUEBRA"));
        };
        connect(btCampo, &QToolButton::clicked, this, pesquisaJuncao_[size_t(n)]);
        connect(btQuebra, &QToolButton::clicked, this, pesquisaQuebra_[size_t(n)]);
        campoJuncao_[size_t(n)] = campo;
        campo->installEventFilter(this);
        campoQuebra_[size_t(n)]->installEventFilter(this);
        // Starts disabled; habilitarQuebras enables the level once the break count reaches it.
        linha->setEnabled(false);
        LinhaQuebra[size_t(n)] = linha;
        g->addWidget(linha, l++, 0, 1, 7);
    }
    auto* selecoes = new QWidget(TaShPadrao);
    auto* hs = new QGridLayout(selecoes);
    hs->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < 3; ++n) {
        auto* e = ui::namedWidget<QLineEdit>(selecoes, "");
        e->setObjectName(QStringLiteral("DBEdSelecao%1").arg(n + 1));
        e->setMaxLength(71);
        ui::setUpperCase(e);
        new db::FieldBinder(QuRelatorio, QStringLiteral("R_FILTRO%1").arg(n + 1), e);
        // The filter does two jobs for these edits: it takes the drop of a grid field before the
        // edit can handle it as plain text, and it checks the typed ARQUIVO.CAMPO when the user
        // leaves.
        e->installEventFilter(this);
        e->setAcceptDrops(true);
        EdSelecao[size_t(n)] = e;
        hs->addWidget(new QLabel(QStringLiteral("Seleção %1").arg(n + 1), selecoes), 0, n);
        hs->addWidget(e, 1, n);
    }
    hs->addWidget(new QLabel(QStringLiteral("^---   É necessário informar um campo existente no item, utilizando a "
                                            "sequinte sintaxe: ARQUIVO.CAMPO"),
                             selecoes),
                  2, 0, 1, 3);
    g->addWidget(selecoes, l++, 0, 1, 7);

    QuCampos = new db::DataSet(this);
    QuCampos->setSql(QStringLiteral("select * from AARELATORIOFIELD where R_REGISTRO = :Registro "
                                    "order by R_REGISTRO, RF_LINHA, RF_COLUNA"));
    // The items are saved with the grid columns plus the link to the report and the two position
    // columns. The insert does not name RF_REGISTRO, the row's own key, although update and delete
    // find their row by its old value.
    QStringList colunasItem = kColunasDoRelatorio;
    colunasItem << QStringLiteral("R_REGISTRO") << QStringLiteral("RF_POSINICIAL") << QStringLiteral("RF_POSFINAL");
    QStringList marcasItem, setsItem;
    for (const QString& ci : colunasItem) {
        marcasItem << QLatin1Char(':') + ci;
        setsItem << ci + QStringLiteral(" = :") + ci;
    }
    QuCampos->setInsertSql(QStringLiteral("insert into AARELATORIOFIELD (%1) values (%2)")
                               .arg(colunasItem.join(QLatin1Char(',')), marcasItem.join(QLatin1Char(','))));
    QuCampos->setModifySql(QStringLiteral("update AARELATORIOFIELD set %1 where RF_REGISTRO = :OLD_RF_REGISTRO")
                               .arg(setsItem.join(QStringLiteral(", "))));
    QuCampos->setDeleteSql(QStringLiteral("delete from AARELATORIOFIELD where RF_REGISTRO = :OLD_RF_REGISTRO"));
    QuCampos->setCachedUpdates(true);
    // While the report is being inserted its real key is not known yet, so new items carry 0, the
    // same key novoRegistro opens them with. antesDoPost later passes the generated key to gravar.
    // For a report that already exists the items take its key at once.
    QuCampos->onNewRecord = [this](db::DataSet& ds) {
        ds.setValue(QStringLiteral("R_REGISTRO"), QuRelatorio->state() == db::DataSet::State::Insert
                                                      ? QVariant(0)
                                                      : QuRelatorio->value(QStringLiteral("R_REGISTRO")));
        ds.setValue(QStringLiteral("RF_MASCARA"), QStringLiteral("0"));
        ds.setValue(QStringLiteral("TF_SOMA"), QStringLiteral("N"));
    };
    // A posted row may bring a layout warning, so it goes through aposPostarCampo; a deletion only
    // needs the preview rebuilt.
    QuCampos->afterPost = [this](db::DataSet&) { aposPostarCampo(); };
    QuCampos->afterDelete = [this](db::DataSet&) { AtualizarVisualizacao(); };
    itens_ = std::make_unique<ItensDoCadastro>(*QuCampos, QStringLiteral("R_REGISTRO"));

    DBGrCampos = new ui::TKvDBGrid(TaShPadrao);
    DBGrCampos->setObjectName(QStringLiteral("DBGrCampos"));
    DBGrCampos->InsertInsereReg = true;
    auto* modelo = new ModeloCamposDoRelatorio(this, QuCampos, DBGrCampos);
    modelo->setColumns(kColunasDoRelatorio);
    const QStringList titulos{QStringLiteral("Linha"),     QStringLiteral("Coluna"),    QStringLiteral("Arquivo"),
                              QStringLiteral("Campo"),     QStringLiteral("Tamanho"),   QStringLiteral("Soma"),
                              QStringLiteral("Titulo"),    QStringLiteral("Tipo Mask"), QStringLiteral("Mascara"),
                              QStringLiteral("Intervalo"), QStringLiteral("Tit. Quebra"), QStringLiteral("Extenso")};
    // The two lists are matched by index, so titulos must have an entry for each column, in the
    // same order.
    for (int i = 0; i < kColunasDoRelatorio.size(); ++i)
        modelo->setTitle(kColunasDoRelatorio.at(i), titulos.at(i));
    DBGrCampos->setDataSetModel(modelo);
    DBGrCampos->installEventFilter(this);
    // A Qt item view receives mouse events on its viewport, but focus and keys on the view itself.
    // Both need the filter: the viewport for starting a drag, the grid for the preview and
    // Ctrl+Enter.
    DBGrCampos->viewport()->installEventFilter(this);
    // Connected after the model is set, because a Qt view gets a new selection model together with
    // its model; a connection made earlier would stay on the old one.
    connect(DBGrCampos->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual) { colunaMudou(atual.column()); });
    g->addWidget(DBGrCampos, l++, 0, 1, 7);
    auto* btCampo = new QPushButton(QStringLiteral("Campo..."), TaShPadrao);
    btCampo->setObjectName(QStringLiteral("BtCampo"));
    connect(btCampo, &QPushButton::clicked, this, &TfrmRelatorios::pesquisarCampoDoItem);
    g->addWidget(btCampo, l, 0);
    g->addWidget(new QLabel(QStringLiteral("Para passar pelos campos do item, pressione TAB"), TaShPadrao), l, 1, 1,
                 4);
    LbDica = new QLabel(TaShPadrao);
    LbDica->setObjectName(QStringLiteral("LbDica"));
    g->addWidget(LbDica, ++l, 0, 1, 7);
    // Gives the spare height to the grid. The grid went in at row 8, the button at 9 and the hint
    // at 10, so l is 10 here and l - 2 is the grid's row. Adding a row between them means changing
    // this offset.
    g->setRowStretch(l - 2, 1);

    Preview = new TFrmPreview(this);

    setLegendaExcluir(nomeModulo());
    setConfirmacaoExcluir(QStringLiteral("Deseja realmente excluir este registro?"));
    setExcluirPadrao(MessageButton::No);
    setPrimeiroCampo(DBEdCodigo);
    setDataSet(QuRelatorio);
    // The items are a data set of their own, so cancelling must also drop the item changes that
    // are still pending.
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { itens_->descartar(); });
    setPrograma(moduleCode());
    resize(1000, 640);
    abrirVazio();
}

TfrmRelatorios::~TfrmRelatorios() = default;

// Builds a combo whose texts differ from the values stored. FieldBinder is not used for it: the
// lambdas below carry the value both ways between the column and the item data. itens and valores
// are matched by index, so valores needs at least as many entries.
QComboBox* TfrmRelatorios::escolha(QWidget* pai, const char* nome, const QString& campo, const QStringList& itens,
                                   const QStringList& valores)
{
    auto* cb = ui::namedWidget<QComboBox>(pai, nome);
    for (int i = 0; i < itens.size(); ++i)
        cb->addItem(itens.at(i), valores.at(i));
    // Finds the item whose data equals the trimmed column value. With no record, or with a value
    // that is not on the list, findData gives -1 and the combo is left with nothing selected
    // instead of showing a wrong option.
    const auto mostrar = [this, cb, campo] {
        const QString v = QuRelatorio->isOpen() && !QuRelatorio->isEmpty()
                              ? QuRelatorio->value(campo).toString().trimmed()
                              : QString();
        const QSignalBlocker b(cb);
        cb->setCurrentIndex(cb->findData(v));
    };
    // Each of the four signals can change what the combo should show: another record, a changed
    // value, a new state such as cancel, or rows coming and going. The combo is the context
    // object, so the connections end when it is destroyed.
    connect(QuRelatorio, &db::DataSet::scrolled, cb, mostrar);
    connect(QuRelatorio, &db::DataSet::dataChanged, cb, mostrar);
    connect(QuRelatorio, &db::DataSet::stateChanged, cb, mostrar);
    connect(QuRelatorio, &db::DataSet::rowsChanged, cb, mostrar);
    connect(cb, &QComboBox::activated, this, [this, cb, campo] {
        if (QuRelatorio->isEditing())
            QuRelatorio->setValue(campo, cb->currentData());
    });
    return cb;
}

// The name is compared without regard to case or surrounding spaces. A match replaces the form's
// rights with the set built here; other names leave the rights as they were.
void TfrmRelatorios::setPrograma(const QString& programa)
{
    if (programa.trimmed().toUpper() == QLatin1String("KVFOLHA")) {
        users::Rights todos;
        todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
        todos.Visible = todos.Enable = true;
        setDireitos(todos);
    }
}

// The statement and the MENU parameter must be in place before the base method receives the key
// and opens the record. When Menu is set, a report from another menu is not found even if its key
// exists. The items are opened afterwards because their key comes from the header row; with no row
// they are opened with 0.
void TfrmRelatorios::LocalizarRegistro(const QVariant& chave)
{
    QuRelatorio->setSql(Menu.isEmpty() ? QStringLiteral("select * from AARELATORIO where R_REGISTRO = :Data1")
                                       : QStringLiteral("select * from AARELATORIO where R_REGISTRO = :Data1 "
                                                        "and R_MENU = :MENU"));
    if (!Menu.isEmpty())
        QuRelatorio->setParam(QStringLiteral("MENU"), Menu);
    TKvRegistryForm::LocalizarRegistro(chave);
    itens_->abrir(QuRelatorio->isEmpty() ? QVariant(0) : QuRelatorio->value(QStringLiteral("R_REGISTRO")));
    habilitarQuebras();
}

int TfrmRelatorios::ProximoCodigo()
{
    return GravacaoDoGerador::proximoCodigoDoRelatorio();
}

void TfrmRelatorios::habilitarQuebras()
{
    // Takes the count from the combo's text and not from the data set, so it must run after the
    // combo shows the current record. A count of 2 enables the levels at n = 0 and 1 and disables
    // n = 2; an empty text converts to 0 and disables all three.
    const int quebras = CbQuebras->currentText().toInt();
    for (int n = 0; n < 3; ++n)
        LinhaQuebra[size_t(n)]->setEnabled(n < quebras);
}

// Fills the defaults of a report being inserted, so the choice combos and check boxes start with a
// stored value and not with null. The items are opened under key 0 to match what onNewRecord gives
// new rows.
void TfrmRelatorios::novoRegistro()
{
    QuRelatorio->setValue(QStringLiteral("R_CODIGO"), ProximoCodigo());
    QuRelatorio->setValue(QStringLiteral("R_QUEBRAS"), 0);
    for (const char* c : {"R_MODO", "R_TIPO", "R_FORMA", "R_SEPARADOR", "R_PADRAO", "R_MODELO"})
        QuRelatorio->setValue(QLatin1String(c), QStringLiteral("1"));
    for (int n = 1; n <= 3; ++n) {
        QuRelatorio->setValue(QStringLiteral("R_TITULO%1").arg(n), QStringLiteral("N"));
        QuRelatorio->setValue(QStringLiteral("R_TOTALIZAR%1").arg(n), QStringLiteral("N"));
        QuRelatorio->setValue(QStringLiteral("R_FECHAMENTO%1").arg(n), QStringLiteral("0"));
    }
    // Takes the part of the module code before the first dot, in upper case: "abc.def" gives
    // "ABC", and a code without a dot is used whole.
    QuRelatorio->setValue(QStringLiteral("R_SISTEMA"), moduleCode().section(QLatin1Char('.'), 0, 0).toUpper());
    itens_->abrir(0);
    habilitarQuebras();
}

// Runs inside the save transaction, before the header is posted. The order is fixed: the unused
// levels are cleared, the key is generated for an insertion, and only then are the items written,
// because gravar needs the final key. Since the items use the same transaction t, they stand or
// fall with the header.
void TfrmRelatorios::antesDoPost(db::Transaction& t)
{
    // The levels above the break count keep only their break fields.
    DefinicaoDoRelatorio d;
    d.quebras = QuRelatorio->value(QStringLiteral("R_QUEBRAS")).toInt();
    GravacaoDoGerador::limparNiveis(d);
    // Starts at the first unused level: with one break, n runs over 1 and 2 and clears the columns
    // ending in 2 and 3. R_ARQUIVOQUEBRA and R_CAMPOQUEBRA are not touched. The closing value is
    // taken from d, as limparNiveis left it.
    for (int n = d.quebras; n < 3; ++n) {
        const QString k = QString::number(n + 1);
        QuRelatorio->setValue(QStringLiteral("R_ARQUIVO") + k, QString());
        QuRelatorio->setValue(QStringLiteral("R_CAMPO") + k, QString());
        QuRelatorio->setValue(QStringLiteral("R_TITULO") + k, QStringLiteral("N"));
        QuRelatorio->setValue(QStringLiteral("R_TOTALIZAR") + k, QStringLiteral("N"));
        QuRelatorio->setValue(QStringLiteral("R_FECHAMENTO") + k, d.niveis[size_t(n)].fechamento);
    }
    QVariant chave = QuRelatorio->value(QStringLiteral("R_REGISTRO"));
    if (QuRelatorio->state() == db::DataSet::State::Insert) {
        // A key is drawn only for an insertion; an edited report keeps its own, and its items stay
        // linked to it.
        chave = ui::RegistryRecord::chaveDoGerador(t, QStringLiteral("SP_GENERATOR_AARELATORIO"));
        QuRelatorio->setValue(QStringLiteral("R_REGISTRO"), chave);
    }
    itens_->gravar(t, chave);
}

void TfrmRelatorios::aposGravar(bool)
{
    // antesDoPost only wrote the item changes; they are confirmed here, once the save is over.
    itens_->confirmar();
}

QVariant TfrmRelatorios::pesquisar()
{
    // With no search installed the result is 0, the same value used elsewhere for no record.
    return pesquisaRelatorio ? pesquisaRelatorio() : 0;
}

void TfrmRelatorios::mostrarFalhaGravar(bool inclusao, const QString&)
{
    // The detail passed by the caller is ignored; the message depends only on whether the report
    // was being inserted or changed.
    MessageService::error(QStringLiteral("Folha de Pagamento"),
                          inclusao ? QStringLiteral("Não foi possível Gravar este registro no momento.")
                                   : QStringLiteral("Não foi possível alterar este registro no momento."));
}

void TfrmRelatorios::atualizarRotulos()
{
    habilitarQuebras();
}

// Copies a dictionary field into the current item row. An unknown key leaves the grid as it was.
// The row is left in edit mode, so the user can still adjust or cancel it, and the preview follows
// only when it is posted.
void TfrmRelatorios::escolherCampo(int registroDoDicionario)
{
    QSqlQuery q = consultar(QStringLiteral("select T_ARQUIVO, TF_CAMPO, TF_TAMANHO, TF_DECIMAL, TF_SOMA, "
                                           "TF_DESCRICAO from VW_AATABELASFIELD where TF_REGISTRO = :R"),
                            {{QStringLiteral("R"), registroDoDicionario}});
    if (!db::nextRow(q))
        return;
    // An empty grid gets its first row, a row at rest is put in edit mode, and a row already being
    // typed is used as it is, so what was entered in its other columns is kept.
    if (QuCampos->isEmpty())
        QuCampos->append();
    else if (!QuCampos->isEditing())
        QuCampos->edit();
    QuCampos->setValue(QStringLiteral("T_ARQUIVO"), q.value(0).toString().trimmed());
    QuCampos->setValue(QStringLiteral("TF_CAMPO"), q.value(1).toString().trimmed());
    // The values are read by position in the select list above, so 2 and 3 are TF_TAMANHO and
    // TF_DECIMAL, which together give the printed width. Changing the select means renumbering
    // these reads.
    QuCampos->setValue(QStringLiteral("TF_TAMANHO"), larguraDoCampoDoDicionario(q.value(2).toInt(), q.value(3).toInt()));
    QuCampos->setValue(QStringLiteral("TF_SOMA"), q.value(4).toString().trimmed());
    QuCampos->setValue(QStringLiteral("RF_TITULO"), q.value(5).toString().trimmed());
}

// Called by the grid model after it has stored a typed value. The columns filled in here are set
// directly on the data set and do not pass through the model's setData, so one change does not set
// off another.
void TfrmRelatorios::campoAlterado(const QString& campo)
{
    if (campo == QLatin1String("RF_MASCARA")) {
        QuCampos->setValue(QStringLiteral("RF_MASCARADES"), mascaraDoTipo(texto(QuCampos->value(campo))));
    } else if (campo == QLatin1String("RF_LINHA") && QuCampos->state() == db::DataSet::State::Insert) {
        const int linha = QuCampos->value(campo).toInt();
        if (linha >= 1 && linha <= 3) {
            DefinicaoDoRelatorio d;
            d.tipo = QuRelatorio->value(QStringLiteral("R_TIPO")).toString().trimmed();
            d.forma = QuRelatorio->value(QStringLiteral("R_FORMA")).toString().trimmed();
            d.itens = itensMostrados(*QuCampos, QuCampos->recNo());
            QuCampos->setValue(QStringLiteral("RF_COLUNA"), VisualizacaoDoRelatorio::montar(d).colunaProposta(linha));
        }
    } else if (campo == QLatin1String("RF_TITQUEBRA")) {
        const QString m = VisualizacaoDoRelatorio::mensagemDaQuebra(
            texto(QuCampos->value(campo)), QuRelatorio->value(QStringLiteral("R_QUEBRAS")).toInt());
        if (!m.isEmpty())
            MessageService::error(legenda(), m);  // the value stays: the check only warns
    }
}

// Lays out the rows as the grid shows them, pending changes included, and sends the result to the
// preview window. Without a header row the type and form keep the defaults of
// DefinicaoDoRelatorio. The layout is also returned so that aposPostarCampo can read its warning
// without building it twice.
VisualizacaoDoRelatorio TfrmRelatorios::AtualizarVisualizacao()
{
    DefinicaoDoRelatorio d;
    if (QuRelatorio->isOpen() && !QuRelatorio->isEmpty()) {
        d.tipo = QuRelatorio->value(QStringLiteral("R_TIPO")).toString().trimmed();
        d.forma = QuRelatorio->value(QStringLiteral("R_FORMA")).toString().trimmed();
    }
    d.itens = itensMostrados(*QuCampos);
    const VisualizacaoDoRelatorio v = VisualizacaoDoRelatorio::montar(d);
    Preview->mostrar(v);
    return v;
}

void TfrmRelatorios::aposPostarCampo()
{
    const QString aviso = AtualizarVisualizacao().aviso();
    // An empty warning leaves the label alone, so a hint already shown, such as the list of mask
    // kinds, is not wiped by each post.
    if (!aviso.isEmpty())
        LbDica->setText(aviso);
}

void TfrmRelatorios::verificarSelecao(QLineEdit* edit)
{
    const QString texto = edit->text().trimmed();
    // An empty selection is valid and means no check; without open items there is nothing to
    // compare with.
    if (texto.isEmpty() || !QuCampos->isOpen())
        return;
    // Against the definition's own fields, any letter case.
    bool achou = false;
    const int arquivo = QuCampos->fieldIndex(QStringLiteral("T_ARQUIVO"));
    const int campo = QuCampos->fieldIndex(QStringLiteral("TF_CAMPO"));
    // Joins file and field of each row and compares the whole text, so a row with T1 and NOME
    // accepts "t1.nome" but not "nome" alone. The search stops at the first match, and with no
    // rows at all any text is refused.
    for (int r = 0; r < QuCampos->recordCount() && !achou; ++r)
        achou = (QuCampos->value(r, arquivo).toString().trimmed() + QLatin1Char('.') +
                 QuCampos->value(r, campo).toString().trimmed())
                    .compare(texto, Qt::CaseInsensitive) == 0;
    if (!achou) {
        MessageService::error(legenda(), QStringLiteral("Campo inválido"));
        // Focus goes back to the edit so the text can be corrected, except when the user moved to
        // the cancel button: pulling it back then would keep them from giving up the edit.
        if (!BtnCancelar->hasFocus())
            edit->setFocus();
    }
}

QString TfrmRelatorios::tipoArrastado()
{
    // A private format name, so that a drag from elsewhere, such as ordinary text, is not taken
    // for a report field.
    return QStringLiteral("application/x-korvane-campo-do-relatorio");
}

void TfrmRelatorios::pesquisarCampoDoItem()
{
    // A missing search gives 0, which falls into the same warning as a search that returned no
    // valid key.
    const int r = pesquisaCampo ? pesquisaCampo() : 0;
    if (r <= 0) {
        MessageService::warning(legenda(), QStringLiteral("Campo inválido"));
        return;
    }
    escolherCampo(r);
}

// The column number is a position in kColunasDoRelatorio, because the grid was given exactly that
// list. It is -1 when no cell is current, hence the range check before at().
void TfrmRelatorios::colunaMudou(int coluna)
{
    // Leaving any column hides the hint; entering the mask kind explains its values.
    if (coluna >= 0 && coluna < kColunasDoRelatorio.size() &&
        kColunasDoRelatorio.at(coluna) == QLatin1String("RF_MASCARA"))
        LbDica->setText(QStringLiteral("Tipo de mascaras: 0 = Personalizado\t1 = CPF\t\t2 = CNPJ\t3 = Valores "
                                       "numéricos"));
    else
        LbDica->clear();
}

// Called when the user leaves the field edit of a level. That edit is read-only, so the message
// points to the ways of filling it.
void TfrmRelatorios::verificarCampoDaQuebra(QLineEdit* edit)
{
    if (!edit->text().trimmed().isEmpty())
        return;
    MessageService::error(legenda(), QStringLiteral("É necessário informar o campo.\rPara informar o campo pressione "
                                                    "CTRL+ENTER ou clique no botão de pesquisa ao lado."));
    if (!BtnCancelar->hasFocus())
        edit->setFocus();
}

namespace {

bool ctrlEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<QKeyEvent*>(event);
    // The Enter of the numeric pad arrives with KeypadModifier set, so that bit is removed before
    // comparing. Ctrl must then be the only modifier: Ctrl+Shift+Enter does not count.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// A focus lost to a message box or a menu is not the user leaving the edit.
bool saiuDoCampo(QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

}  // namespace

bool TfrmRelatorios::filtrarGrade(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // Decided again at each press: a drag can start only with the left button and Ctrl alone,
        // with the focus on the grid and a row to take the field from. The press is not consumed,
        // so the grid still handles it as usual.
        arrastando_ = m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier &&
                      focusWidget() == DBGrCampos && QuCampos->isOpen() && !QuCampos->isEmpty();
    } else if (event->type() == QEvent::MouseMove && arrastando_ &&
               (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        auto* drag = new QDrag(DBGrCampos);
        auto* dados = new QMimeData;
        // The content is only a marker. The dropped field is read from the current row of QuCampos
        // in soltar, which works because the drag stays inside this form.
        dados->setData(tipoArrastado(), QByteArrayLiteral("1"));
        drag->setMimeData(dados);
        // Blocks until the button is released, so the drop, and with it soltar, runs inside this
        // call. The drag owns its mime data, and neither is deleted here.
        drag->exec(Qt::CopyAction);
        return true;
    }
    return false;
}

// Puts ARQUIVO.CAMPO of the current item into a selection edit. It needs both the flag set by
// filtrarGrade and the private format, and clears the flag so that one drag gives one drop. The
// return value tells filtrarSelecao whether to accept the action.
bool TfrmRelatorios::soltar(QLineEdit* selecao, const QMimeData& dados)
{
    if (!arrastando_ || !dados.hasFormat(tipoArrastado()))
        return false;
    arrastando_ = false;
    const QString campo = QuCampos->value(QStringLiteral("T_ARQUIVO")).toString().trimmed() + QLatin1Char('.') +
                          QuCampos->value(QStringLiteral("TF_CAMPO")).toString().trimmed();
    // The position in EdSelecao gives the column: the second edit has n = 1 and writes R_FILTRO2.
    // The edit must be one of that array, which holds because eventFilter passes only its
    // elements.
    const auto n = std::find(EdSelecao.begin(), EdSelecao.end(), selecao) - EdSelecao.begin();
    if (QuRelatorio->isEditing())
        QuRelatorio->setValue(QStringLiteral("R_FILTRO%1").arg(n + 1), campo);
    selecao->setText(campo);
    selecao->setFocus();
    return true;
}

bool TfrmRelatorios::filtrarSelecao(QLineEdit* edit, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag-enter event derives from the drag-move event in Qt, so one cast serves both
        // cases.
        auto* d = static_cast<QDragMoveEvent*>(event);
        if (arrastando_ && d->mimeData()->hasFormat(tipoArrastado()))
            d->acceptProposedAction();
        else
            d->ignore();
        // Consumed even when refused, so the line edit's own handling never inserts the dragged
        // text.
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(event);
        if (soltar(edit, *d->mimeData()))
            d->acceptProposedAction();
        else
            d->ignore();
        return true;
    }
    default:
        // Other events only trigger the check on leaving; returning false lets the edit still
        // process its focus change and keys.
        if (saiuDoCampo(event))
            verificarSelecao(edit);
        return false;
    }
}

bool TfrmRelatorios::eventFilter(QObject* watched, QEvent* event)
{
    // Filters are installed on the edits before the grid is created, so events can arrive while
    // this pointer is still null.
    if (DBGrCampos == nullptr) {
        // Still being built.
    } else if (watched == DBGrCampos->viewport()) {
        if (filtrarGrade(event))
            return true;
    } else if (watched == DBGrCampos) {
        if (event->type() == QEvent::FocusIn) {
            // The preview is visible only while the grid has the focus. It is rebuilt before it is
            // shown, so it reflects changes made elsewhere, such as another report type. Focus is
            // then given back to the grid, since showing a window can take it away.
            AtualizarVisualizacao();
            if (!Preview->isVisible())
                Preview->show();
            DBGrCampos->setFocus();
        } else if (event->type() == QEvent::FocusOut) {
            Preview->hide();
            LbDica->clear();
        } else if (ctrlEnter(event) &&
                   kColunasDoRelatorio.value(DBGrCampos->currentIndex().column()) == QLatin1String("TF_CAMPO")) {
            pesquisarCampoDoItem();
            return true;
        }
    }
    for (QLineEdit* e : EdSelecao)
        if (watched == e)
            return filtrarSelecao(e, event) || TKvRegistryForm::eventFilter(watched, event);
    for (size_t n = 0; n < 3; ++n) {
        // Both edits of a level answer to Ctrl+Enter, each with its own search, and the key is
        // consumed. Only the R_CAMPO edit is checked for being empty on leaving; the break field
        // may stay blank.
        if (watched == campoJuncao_[n] || watched == campoQuebra_[n]) {
            const bool juncao = watched == campoJuncao_[n];
            if (ctrlEnter(event)) {
                (juncao ? pesquisaJuncao_ : pesquisaQuebra_)[n]();
                return true;
            }
            if (juncao && saiuDoCampo(event))
                verificarCampoDaQuebra(campoJuncao_[n]);
        }
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

}  // namespace kv::reportgen
