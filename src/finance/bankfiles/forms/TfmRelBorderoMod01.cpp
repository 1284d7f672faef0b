/*
 * Copies the public fields into a RelBordero, turns ListaTitulos into its titles and hands the
 * finished document to mostrarRelatorio, so the fields must be set before either preview runs.
 */
#include "finance/bankfiles/forms/TfmRelBorderoMod01.h"

#include "ui/forms/TFrmQckrptPreview.h"

namespace kv::finance::bankfiles {

TfmRelBorderoMod01::TfmRelBorderoMod01(QObject* parent) : QObject(parent)
{
    // Set here so that both previews have an output to call; an empty std::function would throw.
    mostrarRelatorio = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };
}

ui::ReportDocument TfmRelBorderoMod01::Documento(RelBordero::Modelo modelo) const
{
    RelBordero r;
    r.modelo = modelo;
    r.SubTitulo = SubTitulo;
    r.EmpresaBordero = EmpresaBordero;
    r.NomeBanco = NomeBanco;
    r.AgenciaConta = AgenciaConta;
    r.NumeroBordero = NumeroBordero;
    r.dataPagamento = DataPagamento;
    return r.Documento(TitulosDoBordero(ListaTitulos));
}

void TfmRelBorderoMod01::qrMod1Preview()
{
    mostrarRelatorio(Documento(RelBordero::Modelo::Conta));
}

void TfmRelBorderoMod01::qrMod30Preview()
{
    mostrarRelatorio(Documento(RelBordero::Modelo::CodigoBarras));
}

}  // namespace kv::finance::bankfiles
