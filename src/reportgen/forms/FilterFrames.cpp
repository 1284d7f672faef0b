/*
 * Builds the input rows that gather a report's filter values at run time, and turns what the user
 * entered into a FiltroPreenchido. Each filter frame lays out its caption and inputs in its
 * constructor; preenchido() later reads those widgets afresh and adds the public tabela and campo,
 * which the frame's creator has to set. The text and number frames carry a pair of radio buttons
 * that ends up in `amplo`, while the date and time frames give both ends of a range. The
 * label-skipping frame stands apart and holds just a spin box.
 */
#include "reportgen/forms/FilterFrames.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>

namespace kv::reportgen {

namespace {

// Hands the two radio buttons back through the reference parameters. Both have the new group box
// as parent, which makes them exclusive with each other and independent of the pairs in other
// frames. `outro` serves as caption and as part of the object name: "Intervalo" gives rbIntervalo,
// so rewording the caption also renames the widget.
QGroupBox* tiposDeFiltro(QWidget* pai, QRadioButton*& primeiro, QRadioButton*& segundo, const QString& outro)
{
    auto* g = new QGroupBox(QStringLiteral("Tipos de Filtro:"), pai);
    auto* l = new QHBoxLayout(g);
    primeiro = new QRadioButton(QStringLiteral("Exato"), g);
    primeiro->setObjectName(QStringLiteral("rbExato"));
    segundo = new QRadioButton(outro, g);
    segundo->setObjectName(QStringLiteral("rb") + outro);
    primeiro->setChecked(true);
    l->addWidget(primeiro);
    l->addWidget(segundo);
    return g;
}

QLabel* rotuloDoFrame(QWidget* pai, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QStringLiteral("lbCampo"));
    // Captions narrower than 180 pixels get the same width, so the inputs of stacked frames line
    // up.
    l->setMinimumWidth(180);
    return l;
}

}  // namespace

TfrmFiltroTexto::TfrmFiltroTexto(const QString& rotulo, QWidget* parent) : FrameDeFiltro(parent)
{
    auto* l = new QHBoxLayout(this);
    lbCampo = rotuloDoFrame(this, rotulo);
    edTexto = new QLineEdit(this);
    edTexto->setObjectName(QStringLiteral("edTexto"));
    l->addWidget(lbCampo);
    l->addWidget(edTexto, 1);
    l->addWidget(tiposDeFiltro(this, rbExato, rbAproximado, QStringLiteral("Aproximado")));
}

FiltroPreenchido TfrmFiltroTexto::preenchido() const
{
    FiltroPreenchido f;
    f.tipo = TipoDoFiltro::Texto;
    f.tabela = tabela;
    f.campo = campo;
    f.texto = edTexto->text();
    // False until the user leaves "Exato", which tiposDeFiltro() checks at the start.
    f.amplo = rbAproximado->isChecked();
    return f;
}

TfrmFiltroNumero::TfrmFiltroNumero(const QString& rotulo, QWidget* parent) : FrameDeFiltro(parent)
{
    auto* l = new QHBoxLayout(this);
    lbCampo = rotuloDoFrame(this, rotulo);
    edInicial = new QLineEdit(QStringLiteral("0"), this);
    edInicial->setObjectName(QStringLiteral("edInicial"));
    lbFinal = new QLabel(QStringLiteral("Final:"), this);
    edFinal = new QLineEdit(QStringLiteral("0"), this);
    edFinal->setObjectName(QStringLiteral("edFinal"));
    l->addWidget(lbCampo);
    l->addWidget(new QLabel(QStringLiteral("Inicial:"), this));
    l->addWidget(edInicial);
    l->addWidget(lbFinal);
    l->addWidget(edFinal);
    l->addWidget(tiposDeFiltro(this, rbExato, rbIntervalo, QStringLiteral("Intervalo")));
    const auto mostrarFinal = [this] {
        lbFinal->setVisible(rbIntervalo->isChecked());
        edFinal->setVisible(rbIntervalo->isChecked());
    };
    // Watching one button of the exclusive pair is enough: it toggles both when the interval is
    // chosen and when it is left.
    connect(rbIntervalo, &QRadioButton::toggled, this, mostrarFinal);
    // Nothing has toggled since the connection was made, so this first call is what hides the
    // final value while "Exato" is checked.
    mostrarFinal();
}

FiltroPreenchido TfrmFiltroNumero::preenchido() const
{
    FiltroPreenchido f;
    f.tipo = TipoDoFiltro::Numero;
    f.tabela = tabela;
    f.campo = campo;
    // Both texts go out unparsed, and `final` is filled even while its field is hidden; `amplo`
    // tells whether the interval was chosen. An untouched frame gives "0", "0" and false.
    f.inicial = edInicial->text();
    f.final = edFinal->text();
    f.amplo = rbIntervalo->isChecked();
    return f;
}

TfrmFiltroData::TfrmFiltroData(const QString& rotulo, QWidget* parent) : FrameDeFiltro(parent)
{
    auto* l = new QHBoxLayout(this);
    lbCampo = rotuloDoFrame(this, rotulo);
    // Both ends open on today, so an untouched frame gives the same date twice.
    dtInicial = new QDateEdit(QDate::currentDate(), this);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtInicial->setCalendarPopup(true);
    dtFinal = new QDateEdit(QDate::currentDate(), this);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    dtFinal->setCalendarPopup(true);
    l->addWidget(lbCampo);
    l->addWidget(new QLabel(QStringLiteral("Data Inicial:"), this));
    l->addWidget(dtInicial);
    l->addWidget(new QLabel(QStringLiteral("Data Final:"), this));
    l->addWidget(dtFinal);
    l->addStretch();
}

FiltroPreenchido TfrmFiltroData::preenchido() const
{
    FiltroPreenchido f;
    f.tipo = TipoDoFiltro::Data;
    f.tabela = tabela;
    f.campo = campo;
    f.de = dtInicial->date();
    f.ate = dtFinal->date();
    return f;
}

TfrmFiltroHora::TfrmFiltroHora(const QString& rotulo, QWidget* parent) : FrameDeFiltro(parent)
{
    auto* l = new QHBoxLayout(this);
    lbCampo = rotuloDoFrame(this, rotulo);
    tmInicial = new QTimeEdit(QTime(0, 0), this);
    tmInicial->setObjectName(QStringLiteral("tmInicial"));
    // The seconds have to be shown for the 23:59:59 end to be visible and editable; a locale's
    // short time format may leave them out.
    tmInicial->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    tmFinal = new QTimeEdit(QTime(23, 59, 59), this);
    tmFinal->setObjectName(QStringLiteral("tmFinal"));
    tmFinal->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    l->addWidget(lbCampo);
    l->addWidget(new QLabel(QStringLiteral("Hora Inicial:"), this));
    l->addWidget(tmInicial);
    l->addWidget(new QLabel(QStringLiteral("Hora Final:"), this));
    l->addWidget(tmFinal);
    l->addStretch();
}

FiltroPreenchido TfrmFiltroHora::preenchido() const
{
    FiltroPreenchido f;
    f.tipo = TipoDoFiltro::Hora;
    f.tabela = tabela;
    f.campo = campo;
    f.horaInicial = tmInicial->time();
    f.horaFinal = tmFinal->time();
    return f;
}

TfrmFiltroPulosEtiqueta::TfrmFiltroPulosEtiqueta(QWidget* parent) : QFrame(parent)
{
    auto* l = new QHBoxLayout(this);
    sePulos = new QSpinBox(this);
    sePulos->setObjectName(QStringLiteral("sePulos"));
    // Without this the spin box would stop at Qt's default maximum of 99. It opens at 0, which
    // skips no label.
    sePulos->setRange(0, 999);
    l->addWidget(new QLabel(QStringLiteral("Pular"), this));
    l->addWidget(sePulos);
    l->addWidget(new QLabel(QStringLiteral("etiquetas em branco"), this));
    l->addStretch();
}

}  // namespace kv::reportgen
