/*
 * Makes the window family the owner of a QuestionWindows object.
 */
#include "client2d/windows/game/questions/question_family.h"

#include "client2d/windows/game/questions/question_windows.h"

void RegisterQuestionFamily(WindowFamilyRegistration& family)
{
    family.Owns<QuestionWindows>();
}
