#pragma once
// The work forms of the sales office and the registers, as the main menu opens them: each opener
// creates its form, disables the main window until the form is closed and shows it.
#include "print/Relatorios.h"
#include "proposals/Lista.h"

#include <QString>

class QWidget;

namespace vortiga::vendas {

// Opens the form of a main-menu command of the menus "Vendas" and "Cadastros"; false for a
// command that is not one of them.
bool abreComando(const QString& objeto, QWidget* principal);

// One opener per form, each defined beside its form.
void abreRegistro(QWidget* principal);       // TfRegistro
void abreStatConsulta(QWidget* principal);   // TfStatConsulta
void abreAtualiza(QWidget* principal);       // TfAtualiza
void abreRevisao(QWidget* principal);        // TfRevisao
void abreCopiaProp(QWidget* principal);      // TfCopiaProp
void abreCadFap(QWidget* principal);         // TfCadFap
void abreSobressalentes(QWidget* principal); // TfSobressalentes
void abreCadClientes(QWidget* principal);    // TfCad_Clientes
void abreContato(QWidget* principal);        // TfContato
void abreCoordenador(QWidget* principal);    // TfCoordenador
void abreDivVendas(QWidget* principal);      // TfDiv_Vendas
void abreAcessorios(QWidget* principal);     // TfAcessorios
void abreCadInst(QWidget* principal);        // TfCad_Inst
void abrePassWord(QWidget* principal);       // TfPassWord

// The decline letter of a proposal version on the printer: the printer set-up (Cancel: nothing
// printed, nothing changed), then the letter in Portuguese.
impressao::Resultado imprimeCartaDeclinio(QWidget* pai, const propostas::Chave& chave);

} // namespace vortiga::vendas
