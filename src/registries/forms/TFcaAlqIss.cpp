/*
 * Keeps the ISS rates of one service, whose key setServico stores and LocalizarRegistro passes to
 * the query. The state of QuAlqISS steers the form: the municipality is locked in Edit, and in
 * Insert it must pass municipioAceito, both on leaving the edit and again in validar. novoRegistro
 * stamps the service's key on a new row. Before a save validar notes the edited row's key, which
 * aposGravar uses to return to it.
 */
#include "registries/forms/TFcaAlqIss.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UiErrors.h"
#include "db/forms/FieldBinder.h"
#include "registries/IssRateRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "registries/forms/DecimalFieldBinder.h"
#include "ui/forms/IgnorarValidacao.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace kv::registries {

TFcaAlqIss::TFcaAlqIss(QWidget* parent) : TKvRegistryForm(QStringLiteral("FcaAlqIss"), parent)
{
    setWindowTitle(QString::fromUtf8("Alíquotas de ISS"));
    PaCoPadrao->setTabText(0, QStringLiteral("Alíquotas ISS"));

    auto* g = new QGridLayout(TaShPadrao);
    DBEdMunicipio = new QLineEdit(TaShPadrao);
    DBEdMunicipio->setObjectName(QStringLiteral("DBEdMunicipio"));
    DBEdMunicipio->setMaxLength(7);
    // A blank edit is not acceptable input for this validator, so leaving it blank emits no
    // editingFinished; validar makes its own test for blank.
    DBEdMunicipio->setValidator(new QIntValidator(0, 9999999, DBEdMunicipio));
    SpMunicipio = new QToolButton(TaShPadrao);
    SpMunicipio->setObjectName(QStringLiteral("SpMunicipio"));
    SpMunicipio->setText(QStringLiteral("F2"));
    LbMunicipio = new QLabel(TaShPadrao);
    LbMunicipio->setObjectName(QStringLiteral("LbMunicipio"));
    DBEdAliquota = new QLineEdit(TaShPadrao);
    DBEdAliquota->setObjectName(QStringLiteral("DBEdAliquota"));
    DBEdAliquota->setMaxLength(10);
    g->addWidget(new QLabel(QString::fromUtf8("Cód. Municipio"), TaShPadrao), 0, 0);
    g->addWidget(DBEdMunicipio, 0, 1);
    g->addWidget(SpMunicipio, 0, 2);
    g->addWidget(LbMunicipio, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Alíquota"), TaShPadrao), 1, 0);
    g->addWidget(DBEdAliquota, 1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(2, 1);

    QuAlqISS = IssRateRules::criarQuAlqISS(this);
    new db::FieldBinder(QuAlqISS, QStringLiteral("MU_CODIGOMUNICIPIO"), DBEdMunicipio);
    new DecimalFieldBinder(QuAlqISS, QStringLiteral("AS_ALIQUOTA"), DBEdAliquota);
    connect(DBEdMunicipio, &QLineEdit::editingFinished, this, &TFcaAlqIss::DBEdMunicipioExit);
    connect(SpMunicipio, &QToolButton::clicked, this, &TFcaAlqIss::SpMunicipioClick);
    registrarPesquisaF2(DBEdMunicipio, [this] { SpMunicipioClick(); });
    connect(QuAlqISS, &db::DataSet::scrolled, this, &TFcaAlqIss::atualizarRotulos);
    connect(QuAlqISS, &db::DataSet::stateChanged, this, &TFcaAlqIss::habilitarMunicipio);

    ui::RegistryStateRules::Policy politica;
    politica.incluir = politica.editar = politica.excluir = politica.localizar =
        ui::RegistryStateRules::Gate::Always;
    politica.listaAoNavegar = true;
    setPolitica(politica);
    setLegendaFixa(QStringLiteral("Folha de Pagamento"));
    setConfirmacaoExcluir(
        QString::fromUtf8("Deseja realmente excluir este registro\rdo Histórico de Eventos?"));
    setPrimeiroCampo(DBEdMunicipio);
    setDataSet(QuAlqISS);
    adicionarNavegacao();
    adicionarPaginaLista();
    // configurarGrade needs a QTableView that already has its model, so this comes after the data
    // set and the list page. A double click on a row goes back to the page with the edits.
    if (auto* grade = qobject_cast<QTableView*>(DBGrid1)) {
        configurarGrade(*grade);
        connect(grade, &QAbstractItemView::doubleClicked, this,
                [this] { PaCoPadrao->setCurrentWidget(TaShPadrao); });
    }
    resize(560, 300);
    // servico_ is still 0 here; setServico repeats this call once the real key is known.
    abrirVazio();
}

TFcaAlqIss::~TFcaAlqIss() = default;

void TFcaAlqIss::configurarGrade(QTableView& grade)
{
    // Without a DataSetModel the grid is left as it is, with no error, so set the model before
    // calling this.
    auto* modelo = qobject_cast<db::DataSetModel*>(grade.model());
    if (!modelo)
        return;
    modelo->setColumns(
        {QStringLiteral("MU_CODIGOMUNICIPIO"), QStringLiteral("Municipio"), QStringLiteral("AS_ALIQUOTA")});
    modelo->setTitle(QStringLiteral("MU_CODIGOMUNICIPIO"), QStringLiteral("Cod.Mun."));
    modelo->setTitle(QStringLiteral("Municipio"), QStringLiteral("Municipio"));
    modelo->setTitle(QStringLiteral("AS_ALIQUOTA"), QStringLiteral("Aliquota"));
    modelo->setFormatter([](const QString& campo, const QVariant& valor) {
        // The rate is shown with two decimals; the other columns keep their plain field text.
        if (campo.compare(QLatin1String("AS_ALIQUOTA"), Qt::CaseInsensitive) == 0)
            return DecimalFieldBinder::texto(valor, 2, false);
        return db::Field::toText(valor);
    });
    // Index 1 is Municipio in the order given to setColumns above; reordering the columns would
    // move this width to another one.
    grade.setColumnWidth(1, 280);
    grade.horizontalHeader()->setStretchLastSection(true);
}

void TFcaAlqIss::setServico(int servico)
{
    servico_ = servico;
    abrirVazio();
}

// The key passed in is ignored: the service's rows are reloaded as a whole and the first one
// becomes current.
void TFcaAlqIss::LocalizarRegistro(const QVariant&)
{
    setUpdatesEnabled(false);
    // The query is closed before its parameter changes, so that the next open runs with the new
    // service.
    QuAlqISS->close();
    QuAlqISS->clearParams();
    QuAlqISS->setParam(QStringLiteral("Servico"), servico_);
    QuAlqISS->open();
    QuAlqISS->first();
    setUpdatesEnabled(true);
    habilitarMunicipio();
    atualizarRotulos();
}

void TFcaAlqIss::habilitarMunicipio()
{
    // The municipality of a saved rate cannot change.
    const bool livre = QuAlqISS->state() != db::DataSet::State::Edit;
    // The search button follows the edit; otherwise it could change the code of a saved rate.
    DBEdMunicipio->setEnabled(livre);
    SpMunicipio->setEnabled(livre);
    DBEdAliquota->setEnabled(true);
}

void TFcaAlqIss::atualizarRotulos()
{
    // A new row shows no name until municipioAceito has accepted its code.
    if (QuAlqISS->state() == db::DataSet::State::Insert) {
        LbMunicipio->clear();
        return;
    }
    // The buttons are left alone during an edit. The null test on the first button stands for all
    // four.
    if (!QuAlqISS->isEditing() && TBtnPrimeiro) {
        const bool temLinhas = QuAlqISS->isOpen() && !QuAlqISS->isEmpty();
        const int linha = QuAlqISS->recNo();
        const int total = QuAlqISS->recordCount();
        // On row 1 of 3, first and previous are off while next and last are on; on row 3 of 3 it
        // is the reverse. A single row turns all four off.
        TBtnPrimeiro->setEnabled(temLinhas && linha > 1);
        TBtnAnterior->setEnabled(temLinhas && linha > 1);
        TBtnProximo->setEnabled(temLinhas && linha < total);
        TBtnUltimo->setEnabled(temLinhas && linha < total);
    }
    // The name is looked up from the edit's text, not from the data set, so the edit must already
    // show the current row. An unknown code gives an empty label.
    const auto nome = IssRateRules::municipio(DBEdMunicipio->text());
    LbMunicipio->setText(nome.value_or(QString()));
}

void TFcaAlqIss::novoRegistro()
{
    // Without this key the new rate would belong to no service, as the form has no edit for it.
    QuAlqISS->setValue(QStringLiteral("PR_REGISTRO"), servico_);
    LbMunicipio->clear();
}

bool TFcaAlqIss::municipioAceito()
{
    // The service goes along with the code because a municipality may appear only once per
    // service.
    const auto resultado = IssRateRules::verificar(servico_, DBEdMunicipio->text());
    if (resultado == IssRateRules::Municipio::Valido) {
        LbMunicipio->setText(IssRateRules::municipio(DBEdMunicipio->text()).value_or(QString()));
        return true;
    }
    LbMunicipio->clear();
    MessageService::error(nomeModulo(), IssRateRules::mensagem(resultado));
    DBEdMunicipio->setFocus();
    return false;
}

void TFcaAlqIss::DBEdMunicipioExit()
{
    // Only a new row is checked, since a saved one cannot change its municipality. A blank edit
    // may be left without a message; validar refuses it on saving.
    if (QuAlqISS->state() != db::DataSet::State::Insert || DBEdMunicipio->text().trimmed().isEmpty() ||
        ui::IgnorarValidacao(DBEdMunicipio))
        return;
    db::runFromUi([this] { municipioAceito(); });
}

void TFcaAlqIss::SpMunicipioClick()
{
    // F2 in the edit and direct calls arrive here as well as the button, so the lock is tested
    // again.
    if (!DBEdMunicipio->isEnabled())
        return;
    QString codigo;
    db::runFromUi([&] { codigo = PesquisaMunicipio(); });
    if (codigo.isEmpty())
        return;
    DBEdMunicipio->setText(codigo);
    // Text set from code does not count as typing for the edit's binder, so the column is written
    // directly.
    if (QuAlqISS->isEditing())
        db::runFromUi([&] { QuAlqISS->setValue(QStringLiteral("MU_CODIGOMUNICIPIO"), codigo.toInt()); });
    DBEdMunicipio->setFocus();
    atualizarRotulos();
}

bool TFcaAlqIss::validar()
{
    // Taken before the save, while the state still tells an edit from an insert. An insert resets
    // it, so aposGravar never goes back to a row of an earlier edit.
    linhaEditada_ = QuAlqISS->state() == db::DataSet::State::Edit
                        ? QuAlqISS->value(QStringLiteral("AS_REGISTRO"))
                        : QVariant();
    if (QuAlqISS->state() != db::DataSet::State::Insert)
        return true;
    if (DBEdMunicipio->text().trimmed().isEmpty()) {
        MessageService::error(nomeModulo(), QString::fromUtf8("Municipio Inválido."));
        PaCoPadrao->setCurrentWidget(TaShPadrao);
        DBEdMunicipio->setFocus();
        return false;
    }
    // Saving goes through the same checks as leaving the edit: a click on
    // Gravar must not store an unknown or repeated municipality.
    bool aceito = false;
    // aceito starts as false, so a check that fails before answering blocks the save.
    db::runFromUi([&] { aceito = municipioAceito(); });
    return aceito;
}

void TFcaAlqIss::aposGravar(bool novo)
{
    if (novo) {
        // Starts the next insert at once, so several rates can be entered in a row.
        TBtnIncluirClick();
        return;
    }
    // Puts the cursor back on the edited row, whatever row the save left current.
    if (linhaEditada_.isValid())
        db::runFromUi([this] { QuAlqISS->locate(QStringLiteral("AS_REGISTRO"), linhaEditada_); });
    atualizarRotulos();
}

// The search here is the list page itself: it is brought to the front and an empty key is
// returned, as no record has been chosen yet.
QVariant TFcaAlqIss::pesquisar()
{
    if (TaSh02) {
        PaCoPadrao->setCurrentWidget(TaSh02);
        DBGrid1->setFocus();
    }
    return chaveVazia();
}

}  // namespace kv::registries
