#pragma once
// The lists of fixed texts that the forms offer, declared once: those of the scope forms of every
// family and those of the six manual line editors. What the user picks there is stored on the
// line's rows as it reads in the list (a description of an other item, a material, a starting
// method, a shaft, a guard's material, a valve's actuator and its box's components, a body type)
// and the documents print it in the print language through the dictionary. Every entry of these
// lists therefore has its dictionary row in Spanish and English; the forms fill their boxes from
// the functions and the editors' descriptors named here.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

namespace vortiga::escopo {

struct ListaOferecida {
    QString formulario; // the form that offers it ("TfAcesHoriz2")
    QString lista;      // its box ("cbMaterial_Gaxeta"; "outros" for the descriptions of other items)
    QStringList textos; // the entries as offered
};

// Every such list of every scope form, those read from the catalogue of the key words each family
// may carry (ACESSORIOS_POSSIVEIS_BOMBA) included, then every list of fixed items of the manual
// line editors (their descriptors' combo boxes, the valve's flange norms and body types). Throws
// db::DbError when a list cannot be read.
std::vector<ListaOferecida> listasOferecidas(const QSqlDatabase& db);

} // namespace vortiga::escopo
