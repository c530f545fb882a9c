// Quavelin: a compact desktop media player.
#include "app/program.h"
#include "platform/app.h"
#include "platform/application.h"

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    quavelin::startProgram();
    return application.run();
}
